// sound.h: the synthesiser's interface to the rest of the game: effects, music, volumes, rendering.
//
// The game asks for sounds only through play_effect and play_music. In normal play SDL's audio
// thread renders through the device callback; the head-less modes call synth_render directly.
#pragma once

#include <cstdint>

enum SoundId : int32_t {
    SFX_THROW = 0,
    SFX_JUMP = 1,
    SFX_TWO_TONE = 2,  // reserved: no event plays it
    SFX_LIFE_LOST = 3,
    SFX_BREAK = 4,
    SFX_STEP = 5,
    SFX_BIG_BONUS = 6,
    SFX_SELECT = 7,
    SFX_SMALL_BONUS = 8,
    SFX_LEVEL_START = 9,
    SFX_LEVEL_DONE = 10,
    SFX_TIME_UP = 11,
    SOUND_COUNT = 12,
};

enum MusicId : int32_t {
    MUSIC_OFF = -1,
    MUSIC_TITLE = 0,
    MUSIC_WORLD_1 = 1,
    MUSIC_WORLD_2 = 2,
    MUSIC_WORLD_3 = 3,
    MUSIC_VICTORY = 4,
    MUSIC_COUNT = 5,
};

inline constexpr int SAMPLE_RATE = 48000;
inline constexpr int SAMPLES_PER_TICK = SAMPLE_RATE / 60;  // 800

// The player's music switch (the M key); when 0 the shell does not restart the title music.
extern int32_t music_enabled;

// The piece of a world: 3 for the finale (world 3), else world % 3 + 1.
int music_for_world(int world);

void audio_open();                        // normal play only; a failure leaves the game silent
void synth_render(int16_t* out, int count);
void play_effect(int id);                 // SoundId; ids outside 0..11 are ignored
void play_music(int piece);               // MusicId; anything outside 0..4 stops the music
void set_volumes(int music_percent, int effect_percent);

// Read-only views of the synthesiser for tests and tools.
int current_music();                      // the playing MusicId, or MUSIC_OFF
int effect_in_slot(int slot);             // the SoundId sounding in effect slot 0..5, or -1

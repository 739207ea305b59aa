// synth.h: the synthesiser's records and internals, shared by the engine, its tables and tests.
//
// The rest of the game includes only sound.h. This header lets the constant tables be defined apart
// from the engine and lets the tests drive a single voice, the mixer and hand-made pieces.
#pragma once

#include <cstdint>

#include "sound/sound.h"

// Any value other than 0, 1 and 2 sounds as a saw.
enum Waveform : int32_t {
    WAVE_PULSE = 0,
    WAVE_TRIANGLE = 1,
    WAVE_NOISE = 2,
    WAVE_SAW = 3,
};

inline constexpr int MUSIC_CHANNELS = 4;
inline constexpr int EFFECT_SLOTS = 6;
inline constexpr int EFFECT_STEPS = 6;        // room for steps in every EffectDef
inline constexpr int ATTACK_SAMPLES = 96;     // 2 ms linear fade-in
inline constexpr int RELEASE_SAMPLES = 240;   // 5 ms linear fade-out
inline constexpr int TOKEN_CHARS = 15;        // longest note token read at once
inline constexpr int32_t SILENT_FOR_GOOD = 1073741824;  // 2^30 samples, about 6.2 hours

// One oscillator. Frequencies in Hz, lengths and positions in samples at 48000 Hz.
struct Voice {
    int32_t active;       // 0: silent, yields 0.0
    int32_t waveform;     // a Waveform
    double phase;         // [0, 1)
    double freq_start;    // at position 0
    double freq_end;      // approached at the end (linear glide)
    float duty;           // pulse width as a fraction of the period
    float amp_start;      // at position 0
    float amp_end;        // approached at the end (linear ramp)
    int32_t length;       // samples
    int32_t position;     // samples already produced, 0 .. length
    uint32_t noise_seed;  // noise generator state
    float noise_value;    // the value currently held
    int32_t noise_hold;   // samples since the noise value was renewed
    float vibrato;        // depth in semitones; 0: none
};

// One music channel of a piece: how its voice sounds and what it plays.
struct ChannelDef {
    int32_t waveform;   // a Waveform; WAVE_NOISE makes it the drum channel
    float duty;
    float volume;
    const char* notes;  // NUL-terminated note string, space-separated tokens
};

struct MusicPiece {
    int32_t tempo;  // beats per minute; a beat is four duration units
    ChannelDef channels[MUSIC_CHANNELS];
};

// One sweep of an effect; frequencies glide linearly, the amplitude falls to 0.7 of its value.
struct EffectStep {
    int32_t waveform;
    float freq_start;  // Hz
    float freq_end;    // Hz
    float duration;    // ms
    float amplitude;
    float duty;
};

struct EffectDef {
    int32_t step_count;  // 1 .. EFFECT_STEPS; the steps beyond it are zero
    EffectStep steps[EFFECT_STEPS];
};

// The constant sound data, indexed by MusicId and SoundId.
extern const MusicPiece MUSIC_PIECES[MUSIC_COUNT];
extern const EffectDef EFFECT_DEFS[SOUND_COUNT];

struct MusicChannel {
    const char* cursor;    // next unread character of the channel's note string
    int32_t samples_left;  // of the current note
    Voice voice;
};

struct EffectSlot {
    const EffectDef* effect;  // null: the slot is free
    int32_t step;             // index of the current step
    int32_t samples_left;     // of the current step, not of the whole effect
    Voice voice;
};

// Produces the voice's next sample and advances it.
float voice_next_sample(Voice& voice);

// The SDL audio callback: fills len bytes of signed 16-bit mono samples.
void audio_callback(void* userdata, uint8_t* stream, int len);

// One output sample from the music and effect sums: gains, clipping to +-1, full scale +-30000.
int16_t mix_sample(float music, float effects);

// ---- For tests only; the game itself plays nothing but the constant tables ---------------------

// The current_music() value while a hand-made piece plays.
inline constexpr int MUSIC_CUSTOM = 100;

// Starts a hand-made piece from its top as play_music starts a built-in one. The piece must
// outlive its playing.
void synth_play_custom(const MusicPiece& piece);

// Puts the whole synthesiser back to its start-up state; forgets an open device without closing it.
void synth_reset();

// Read-only views of the state.
const MusicChannel& synth_channel(int channel);  // 0 .. 3
const EffectSlot& synth_slot(int slot);          // 0 .. 5
double synth_samples_per_unit();
uint32_t synth_audio_device();                   // 0 while no device is open

// music.cpp: the game's sound content: five music pieces, twelve effects, the music switch and
// which piece belongs to which world.
#include "sound/synth.h"

int32_t music_enabled = 1;

int music_for_world(int world) { return world == 3 ? MUSIC_WORLD_3 : world % 3 + 1; }

namespace {

// Note strings: tokens "<note><octave>/<units>", "r/<units>" for a rest, and on the drum channel
// "k" kick, "s" snare, anything else a hi-hat. A unit is a sixteenth note. The four strings of a
// piece add up to the same number of units so that the channels start their loops together.
// Every string ends with a space.

const char TITLE_MELODY[] =
    "d4/4 d4/4 f#4/4 a4/12 a5/4 r/4 a5/4 f#5/12 d4/4 d4/4 f#4/4 a4/12 a5/4 r/4 a5/4 g5/12 "
    "c#4/4 c#4/4 e4/4 b4/12 b5/4 r/4 b5/4 g5/12 c#4/4 c#4/4 e4/4 b4/12 b5/4 r/4 b5/4 f#5/12 ";
const char TITLE_CHORDS[] =
    "d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 d4/2 f#4/2 a4/2 d5/2 "
    "d4/2 f#4/2 d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 d4/2 f#4/2 "
    "a4/2 d5/2 d4/2 f#4/2 d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 "
    "a4/2 c#5/2 g5/2 a5/2 a4/2 c#5/2 a4/2 c#5/2 g5/2 a5/2 a4/2 c#5/2 a4/2 c#5/2 g5/2 a5/2 "
    "a4/2 c#5/2 a4/2 c#5/2 g5/2 a5/2 a4/2 c#5/2 a4/2 c#5/2 g5/2 a5/2 a4/2 c#5/2 a4/2 c#5/2 "
    "g5/2 a5/2 a4/2 c#5/2 a4/2 c#5/2 g5/2 a5/2 a4/2 c#5/2 d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2 ";
const char TITLE_BASS[] =
    "d2/4 a2/4 a2/4 d2/4 a2/4 a2/4 d2/4 a2/4 a2/4 d2/4 a2/4 a2/4 d2/4 a2/4 a2/4 d2/4 a2/4 "
    "a2/4 d2/4 a2/4 a2/4 d2/4 a2/4 a2/4 a2/4 e3/4 e3/4 a2/4 e3/4 e3/4 a2/4 e3/4 e3/4 a2/4 "
    "e3/4 e3/4 a2/4 e3/4 e3/4 a2/4 e3/4 e3/4 a2/4 e3/4 e3/4 d2/4 a2/4 a2/4 ";
const char TITLE_DRUMS[] =
    "k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 "
    "h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 h/4 k/4 h/4 "
    "h/4 k/4 h/4 h/4 ";
const char WORLD_1_MELODY[] =
    "g#5/2 e5/2 d#5/2 c#5/2 b4/2 c#5/2 d#5/2 e5/2 g#5/2 e5/2 d#5/2 c#5/2 b4/2 c#5/2 d#5/2 "
    "c#5/2 d#5/2 e5/2 d#5/2 e5/2 g#5/2 e5/2 g#5/2 a5/2 e5/2 a5/2 g#5/2 f#5/2 e5/2 f#5/2 "
    "e5/12 ";
const char WORLD_1_CHORDS[] =
    "e4/2 g#4/2 b4/2 e5/2 e4/2 g#4/2 e4/2 g#4/2 b4/2 e5/2 e4/2 g#4/2 b4/2 d#5/2 f#5/2 b5/2 "
    "b4/2 d#5/2 b4/2 d#5/2 f#5/2 b5/2 b4/2 d#5/2 a4/2 c#5/2 e5/2 a5/2 a4/2 c#5/2 e4/2 g#4/2 "
    "b4/2 e5/2 e4/2 g#4/2 ";
const char WORLD_1_BASS[] =
    "e2/6 b2/6 e2/6 b2/6 b2/6 f#3/6 b2/6 f#3/6 a2/6 e3/6 e2/6 b2/6 ";
const char WORLD_1_DRUMS[] =
    "k/6 s/6 k/6 s/6 k/6 s/6 k/6 s/6 k/6 s/6 k/6 s/6 ";
const char WORLD_2_MELODY[] =
    "e5/1 d#5/1 e5/1 d#5/1 e5/1 b4/1 d5/1 c5/1 a4/2 c4/1 e4/1 a4/1 b4/2 e4/1 g#4/1 b4/1 c5/2 "
    "e4/1 e5/1 d#5/1 e5/1 d#5/1 e5/1 b4/1 d5/1 c5/1 a4/2 c4/1 e4/1 a4/1 b4/2 e4/1 c5/1 b4/1 "
    "a4/4 r/5 ";
const char WORLD_2_CHORDS[] =
    "a4/2 c5/2 e5/2 a4/2 c5/2 e5/2 e4/2 g#4/2 b4/2 a4/2 c5/2 e5/2 a4/2 c5/2 e5/2 a4/2 c5/2 "
    "e5/2 e4/2 g#4/2 b4/2 a4/2 c5/2 e5/2 ";
const char WORLD_2_BASS[] =
    "a2/2 e3/2 e3/2 a2/2 e3/2 e3/2 e2/2 b2/2 b2/2 a2/2 e3/2 e3/2 a2/2 e3/2 e3/2 a2/2 e3/2 "
    "e3/2 e2/2 b2/2 b2/2 a2/2 e3/2 e3/2 ";
const char WORLD_2_DRUMS[] =
    "k/2 h/2 h/2 k/2 h/2 h/2 k/2 h/2 h/2 k/2 h/2 h/2 k/2 h/2 h/2 k/2 h/2 h/2 k/2 h/2 h/2 k/2 "
    "h/2 h/2 ";
const char WORLD_3_MELODY[] =
    "d5/3 c#5/1 c5/2 c5/2 b4/3 bb4/1 a4/2 a4/2 g#4/3 g4/1 f4/2 e4/1 f4/1 g4/2 f4/1 e4/1 d4/4 "
    "d5/3 c#5/1 c5/2 c5/2 b4/3 bb4/1 a4/2 a4/2 g#4/3 g4/1 f4/2 e4/1 f4/1 e4/2 d4/6 ";
const char WORLD_3_CHORDS[] =
    "d4/2 f4/2 a4/2 d5/2 d4/2 f4/2 a4/2 d5/2 d4/2 f4/2 a4/2 d5/2 a4/2 c#5/2 g5/2 a5/2 d4/2 "
    "f4/2 a4/2 d5/2 d4/2 f4/2 a4/2 d5/2 a4/2 c#5/2 g5/2 a5/2 d4/2 f4/2 a4/2 d5/2 ";
const char WORLD_3_BASS[] =
    "d2/4 a2/4 d2/4 a2/4 d2/4 a2/4 a2/4 e3/4 d2/4 a2/4 d2/4 a2/4 a2/4 e3/4 d2/4 a2/4 ";
const char WORLD_3_DRUMS[] =
    "k/3 k/1 s/4 k/3 k/1 s/4 k/3 k/1 s/4 k/3 k/1 s/4 k/3 k/1 s/4 k/3 k/1 s/4 k/3 k/1 s/4 k/3 "
    "k/1 s/4 ";
const char VICTORY_MELODY[] =
    "c5/4 f5/3 f5/1 f5/8 c5/4 g5/3 e5/1 f5/8 c5/4 f5/3 bb5/1 bb5/4 a5/3 g5/1 f5/4 e5/3 f5/1 "
    "g5/8 c5/4 f5/3 f5/1 f5/8 c5/4 g5/3 e5/1 f5/8 ";
const char VICTORY_CHORDS[] =
    "f4/2 a4/2 c5/2 f5/2 f4/2 a4/2 c5/2 f5/2 c4/2 e4/2 a#4/2 c5/2 c4/2 e4/2 a#4/2 c5/2 a#4/2 "
    "d5/2 f5/2 a#5/2 a#4/2 d5/2 f5/2 a#5/2 c4/2 e4/2 a#4/2 c5/2 c4/2 e4/2 a#4/2 c5/2 f4/2 "
    "a4/2 c5/2 f5/2 f4/2 a4/2 c5/2 f5/2 f4/2 a4/2 c5/2 f5/2 f4/2 a4/2 c5/2 f5/2 ";
const char VICTORY_BASS[] =
    "f2/4 c3/4 f2/4 c3/4 c2/4 g2/4 c2/4 g2/4 a#2/4 f3/4 a#2/4 f3/4 c2/4 g2/4 c2/4 g2/4 f2/4 "
    "c3/4 f2/4 c3/4 f2/4 c3/4 f2/4 c3/4 ";
const char VICTORY_DRUMS[] =
    "k/4 h/4 s/4 h/4 k/4 h/4 s/4 h/4 k/4 h/4 s/4 h/4 k/4 h/4 s/4 h/4 k/4 h/4 s/4 h/4 k/4 h/4 "
    "s/4 h/4 ";

}  // namespace

// Channel roles are the same in every piece: melody, broken chords, bass, drums.
// columns: tempo (BPM), then per channel {waveform, duty, volume, notes}
const MusicPiece MUSIC_PIECES[MUSIC_COUNT] = {
    // MUSIC_TITLE: D major, 192 units, 19.2 s
    {150, {{WAVE_PULSE, 0.25f, 0.20f, TITLE_MELODY}, {WAVE_PULSE, 0.125f, 0.06f, TITLE_CHORDS},
           {WAVE_TRIANGLE, 0.5f, 0.42f, TITLE_BASS}, {WAVE_NOISE, 0.0f, 0.20f, TITLE_DRUMS}}},
    // MUSIC_WORLD_1: E major, 72 units, about 8.2 s
    {132, {{WAVE_PULSE, 0.25f, 0.20f, WORLD_1_MELODY}, {WAVE_PULSE, 0.125f, 0.06f, WORLD_1_CHORDS},
           {WAVE_TRIANGLE, 0.5f, 0.42f, WORLD_1_BASS}, {WAVE_NOISE, 0.0f, 0.20f, WORLD_1_DRUMS}}},
    // MUSIC_WORLD_2: A minor, 48 units, 4.8 s
    {150, {{WAVE_PULSE, 0.25f, 0.20f, WORLD_2_MELODY}, {WAVE_PULSE, 0.125f, 0.06f, WORLD_2_CHORDS},
           {WAVE_TRIANGLE, 0.5f, 0.42f, WORLD_2_BASS}, {WAVE_NOISE, 0.0f, 0.20f, WORLD_2_DRUMS}}},
    // MUSIC_WORLD_3: D minor, 64 units, about 9.2 s
    {104, {{WAVE_PULSE, 0.25f, 0.20f, WORLD_3_MELODY}, {WAVE_PULSE, 0.125f, 0.06f, WORLD_3_CHORDS},
           {WAVE_TRIANGLE, 0.5f, 0.42f, WORLD_3_BASS}, {WAVE_NOISE, 0.0f, 0.20f, WORLD_3_DRUMS}}},
    // MUSIC_VICTORY: F major, 96 units, about 17.1 s; its unit is 8571.43 samples, so the
    // truncated note lengths let the channels drift apart by up to 29 samples per loop
    {84, {{WAVE_TRIANGLE, 0.5f, 0.55f, VICTORY_MELODY}, {WAVE_PULSE, 0.125f, 0.05f, VICTORY_CHORDS},
          {WAVE_TRIANGLE, 0.5f, 0.42f, VICTORY_BASS}, {WAVE_NOISE, 0.0f, 0.20f, VICTORY_DRUMS}}},
};
static_assert(sizeof MUSIC_PIECES / sizeof MUSIC_PIECES[0] == MUSIC_COUNT);

// Each effect plays its steps in order; every step has the 2 ms fade-in and 5 ms fade-out.
// columns per step: {waveform, start Hz, end Hz, ms, amplitude, duty}
const EffectDef EFFECT_DEFS[SOUND_COUNT] = {
    {2, {{WAVE_NOISE, 500, 120, 70, 0.26f, 0},  // SFX_THROW: whoosh and thud
         {WAVE_TRIANGLE, 140, 70, 90, 0.26f, 0.5f}}},
    {2, {{WAVE_TRIANGLE, 280, 760, 120, 0.24f, 0.5f},  // SFX_JUMP: rising chirp
         {WAVE_PULSE, 560, 1200, 60, 0.06f, 0.5f}}},
    {4, {{WAVE_PULSE, 932, 932, 160, 0.16f, 0.5f},  // SFX_TWO_TONE: two-tone beeping
         {WAVE_PULSE, 698, 698, 160, 0.16f, 0.5f},
         {WAVE_PULSE, 932, 932, 160, 0.16f, 0.5f},
         {WAVE_PULSE, 698, 698, 200, 0.16f, 0.5f}}},
    {4, {{WAVE_NOISE, 3000, 200, 500, 0.40f, 0},  // SFX_LIFE_LOST: long crash and falling tone, 2 s
         {WAVE_SAW, 200, 40, 500, 0.24f, 0.5f},
         {WAVE_NOISE, 600, 100, 400, 0.22f, 0},
         {WAVE_TRIANGLE, 880, 220, 600, 0.16f, 0.5f}}},
    {2, {{WAVE_NOISE, 5000, 2500, 340, 0.24f, 0},  // SFX_BREAK: shattering
         {WAVE_NOISE, 2500, 1200, 200, 0.10f, 0}}},
    {1, {{WAVE_NOISE, 2200, 900, 30, 0.05f, 0}}},  // SFX_STEP: short tick
    {3, {{WAVE_TRIANGLE, 1046, 1046, 70, 0.28f, 0.5f},  // SFX_BIG_BONUS: rising three-note chime
         {WAVE_TRIANGLE, 1318, 1318, 70, 0.28f, 0.5f},
         {WAVE_TRIANGLE, 1568, 1568, 160, 0.26f, 0.5f}}},
    {2, {{WAVE_TRIANGLE, 300, 900, 80, 0.24f, 0.5f},  // SFX_SELECT: up-sweep with a hiss
         {WAVE_NOISE, 1200, 400, 60, 0.10f, 0}}},
    {3, {{WAVE_PULSE, 784, 784, 60, 0.20f, 0.25f},  // SFX_SMALL_BONUS: three quick rising notes
         {WAVE_PULSE, 1046, 1046, 60, 0.20f, 0.25f},
         {WAVE_PULSE, 1318, 1318, 120, 0.20f, 0.25f}}},
    {4, {{WAVE_TRIANGLE, 392, 392, 110, 0.35f, 0.5f},  // SFX_LEVEL_START: rising four-note arpeggio
         {WAVE_TRIANGLE, 523, 523, 110, 0.35f, 0.5f},
         {WAVE_TRIANGLE, 659, 659, 110, 0.35f, 0.5f},
         {WAVE_TRIANGLE, 784, 784, 260, 0.35f, 0.5f}}},
    {6, {{WAVE_PULSE, 784, 784, 90, 0.30f, 0.25f},  // SFX_LEVEL_DONE: six-note fanfare
         {WAVE_PULSE, 988, 988, 90, 0.30f, 0.25f},
         {WAVE_PULSE, 1175, 1175, 90, 0.30f, 0.25f},
         {WAVE_PULSE, 1568, 1568, 90, 0.30f, 0.25f},
         {WAVE_PULSE, 1175, 1175, 90, 0.30f, 0.25f},
         {WAVE_PULSE, 1568, 1568, 300, 0.30f, 0.25f}}},
    {4, {{WAVE_PULSE, 660, 330, 220, 0.30f, 0.5f},  // SFX_TIME_UP: four falling sweeps
         {WAVE_PULSE, 494, 247, 220, 0.30f, 0.5f},
         {WAVE_PULSE, 392, 196, 220, 0.30f, 0.5f},
         {WAVE_PULSE, 262, 80, 500, 0.30f, 0.5f}}},
};
static_assert(sizeof EFFECT_DEFS / sizeof EFFECT_DEFS[0] == SOUND_COUNT);

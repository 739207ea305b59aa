// note_reader_test.cpp: the music sequencer: pitches, durations, rests, drums, skipped tokens,
// looping, and strings with nothing to play.
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "sound_fixture.h"

namespace {

const MusicChannel& lead() { return synth_channel(0); }

// columns: note string, semitones above a4
struct PitchCase {
    const char* notes;
    int n;
};

class NotePitch : public SynthTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(NotePitch, ReadsLetterAccidentalAndOctave) {
    const MusicPiece piece = solo(150, WAVE_TRIANGLE, GetParam().notes);
    synth_play_custom(piece);
    render(1);
    EXPECT_EQ(lead().voice.freq_start, pitch(GetParam().n));
    EXPECT_EQ(lead().voice.freq_end, pitch(GetParam().n));
    EXPECT_EQ(lead().voice.active, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, NotePitch,
    ::testing::Values(PitchCase{"a4 ", 0}, PitchCase{"A4 ", 0}, PitchCase{"c4 ", -9},
                      PitchCase{"c#4 ", -8}, PitchCase{"db4 ", -8},  // the same key
                      PitchCase{"B3 ", -10}, PitchCase{"b3 ", -10}, PitchCase{"cb4 ", -10},
                      PitchCase{"bb4/2 ", 1}, PitchCase{"a#4/2 ", 1}, PitchCase{"e#4 ", -4},
                      PitchCase{"b ", 11 - 57},      // no digits: octave 0
                      PitchCase{"ab/4 ", 9 - 57},    // b without a digit is no flat
                      PitchCase{"a# ", 10 - 57}, PitchCase{"c-1 ", -69}, PitchCase{"g10 ", 70},
                      PitchCase{"   a4/1 ", 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SynthTest, A4IsExactly440AndCSharp4About277) {
    EXPECT_EQ(pitch(0), 440.0);
    const MusicPiece piece = solo(150, WAVE_PULSE, "c#4 ");
    synth_play_custom(piece);
    render(1);
    EXPECT_NEAR(lead().voice.freq_start, 277.18, 0.01);
}

// End to end: the rendered a4 crosses zero upward 440 times a second.
TEST_F(SynthTest, A4SoundsAt440HzInTheOutput) {
    const MusicPiece piece = solo(60, WAVE_TRIANGLE, "a4/5 ");  // 5 units of 12000 samples
    synth_play_custom(piece);
    const std::vector<int16_t> out = render(60000);
    int crossings = 0;
    for (int i = 1001; i < 49001; i++) crossings += out[i - 1] < 0 && out[i] >= 0;
    EXPECT_NEAR(crossings, 440, 1);
}

// columns: tempo, note string, samples of the first note
struct LengthCase {
    int tempo;
    const char* notes;
    int32_t samples;
};

class NoteLength : public SynthTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(NoteLength, UnitsTimesSamplesPerUnitTruncated) {
    const LengthCase c = GetParam();
    const MusicPiece piece = solo(c.tempo, WAVE_PULSE, c.notes);
    synth_play_custom(piece);
    render(1);
    EXPECT_EQ(lead().samples_left, c.samples);
    EXPECT_EQ(lead().voice.length, c.samples);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, NoteLength,
    ::testing::Values(LengthCase{150, "a4 ", 4800}, LengthCase{150, "a4/3 ", 14400},
                      LengthCase{150, "a4/12 ", 57600}, LengthCase{132, "a4/2 ", 10909},
                      LengthCase{132, "r/2 ", 10909}, LengthCase{104, "d5/3 ", 20769},
                      LengthCase{84, "c5/4 ", 34285}, LengthCase{150, "a4/x ", 0},
                      LengthCase{150, "a4/-3 ", 0},
                      LengthCase{150, "a4/99999999999999999999 ", SILENT_FOR_GOOD}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SynthTest, UnitIs4800SamplesAtTempo150) {
    play_music(MUSIC_TITLE);
    EXPECT_EQ(synth_samples_per_unit(), 4800.0);
}

TEST_F(SynthTest, VibratoFromSixUnitsOn) {
    for (const auto& [notes, depth] : {std::pair{"a4/5 ", 0.0f}, std::pair{"a4/6 ", 0.12f},
                                       std::pair{"a4/12 ", 0.12f}, std::pair{"a4 ", 0.0f}}) {
        const MusicPiece piece = solo(150, WAVE_PULSE, notes);
        synth_play_custom(piece);
        render(1);
        EXPECT_EQ(lead().voice.vibrato, depth) << notes;
    }
}

// Notes, a rest and the loop back to the top: each note's first sample is silent and follows the
// previous note without a gap; the rest is silent throughout.
TEST_F(SynthTest, EveryNoteStartsFromZeroOnItsSample) {
    const MusicPiece piece = solo(150, WAVE_PULSE, "c4/1 e4/2 g4/3 r/1 a4/1");  // no final space
    synth_play_custom(piece);
    const std::vector<int16_t> out = render(48000);
    for (int start : {0, 4800, 14400, 33600, 38400, 43200}) {
        EXPECT_EQ(out[start], 0) << start;
        EXPECT_NE(out[start + 1], 0) << start;
    }
    for (int end : {4800, 14400, 28800, 38400, 43200}) {
        EXPECT_NE(out[end - 1], 0) << end;  // each note rings to its last sample
    }
    for (int i = 28800; i < 33600; i++) ASSERT_EQ(out[i], 0) << i;
    EXPECT_EQ(lead().voice.freq_start, pitch(-5));  // e4, the second time round
}

TEST_F(SynthTest, SecondNoteAtTempo132StartsAfter10909Samples) {
    const MusicPiece piece = solo(132, WAVE_PULSE, "c4/2 e4/2 ");
    synth_play_custom(piece);
    const std::vector<int16_t> out = render(10911);
    EXPECT_NE(out[10908], 0);
    EXPECT_EQ(out[10909], 0);
    EXPECT_EQ(lead().voice.freq_start, pitch(-5));
}

TEST_F(SynthTest, UnknownTokenOnTonalChannelTakesNoTime) {
    const MusicPiece piece = solo(150, WAVE_PULSE, "x/4 a4/2 ");
    synth_play_custom(piece);
    render(1);
    EXPECT_EQ(lead().voice.freq_start, 440.0);
    EXPECT_EQ(lead().samples_left, 9600);
}

TEST_F(SynthTest, UnknownTokenOnDrumChannelIsAHiHat) {
    const MusicPiece piece = solo(150, WAVE_NOISE, "x/4 k/2 ", 0.2f);
    synth_play_custom(piece);
    render(1);
    EXPECT_EQ(lead().voice.length, 1680);  // 35 ms
    EXPECT_EQ(lead().voice.amp_start, 0.45f * 0.2f);
    EXPECT_EQ(lead().voice.freq_start, 9000.0);
    EXPECT_EQ(lead().samples_left, 19200);
    render(19200);  // four units later the kick
    EXPECT_EQ(lead().voice.length, 5760);
    EXPECT_EQ(lead().voice.amp_start, 1.6f * 0.2f);
    EXPECT_EQ(lead().voice.freq_start, 220.0);
    EXPECT_EQ(lead().voice.freq_end, 40.0);
}

// A hit rings for its own length within the token's time: cut by the next token, or silent after.
TEST_F(SynthTest, DrumHitIsCutOrFollowedBySilence) {
    const MusicPiece kicks = solo(150, WAVE_NOISE, "k/1 s/1 ");  // 5760 > 4800: cut
    synth_play_custom(kicks);
    std::vector<int16_t> out = render(9600);
    EXPECT_EQ(out[4800], 0);
    EXPECT_EQ(lead().voice.length, 4800);  // the snare
    EXPECT_EQ(lead().voice.position, 4800);

    synth_reset();
    const MusicPiece hats = solo(150, WAVE_NOISE, "h/4 ");
    synth_play_custom(hats);
    out = render(19200);
    int last_sound = 0;
    for (int i = 0; i < 19200; i++) {
        if (out[i] != 0) last_sound = i;
    }
    EXPECT_GT(last_sound, 1600);
    EXPECT_LT(last_sound, 1680);
}

TEST_F(SynthTest, OverlongTokenIsCutAndItsRestReadNext) {
    const MusicPiece piece = solo(150, WAVE_PULSE, "d4/1xxxxxxxxxxxe5/2 ");  // cut after 15
    synth_play_custom(piece);
    render(1);
    EXPECT_EQ(lead().voice.freq_start, pitch(-7));
    EXPECT_EQ(lead().samples_left, 4800);
    render(4800);
    EXPECT_EQ(lead().voice.freq_start, pitch(7));
    EXPECT_EQ(lead().samples_left, 9600);
}

// Strings that hold nothing playable fall silent for good, exactly like the empty string, instead
// of reading round the string for ever.
// columns: waveform, note string
struct SilentCase {
    int32_t waveform;
    const char* notes;
};

class NothingToPlay : public SynthTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(NothingToPlay, SilencesTheChannel) {
    const SilentCase c = GetParam();
    const MusicPiece piece = solo(150, c.waveform, c.notes);
    synth_play_custom(piece);
    const std::vector<int16_t> out = render(2000);
    for (int16_t s : out) ASSERT_EQ(s, 0);
    EXPECT_EQ(lead().samples_left, SILENT_FOR_GOOD - 1999);
    EXPECT_EQ(lead().voice.active, 0);
    EXPECT_GE(lead().cursor, c.notes);
    EXPECT_LE(lead().cursor, c.notes + strlen(c.notes));
}

INSTANTIATE_TEST_SUITE_P(
    Strings, NothingToPlay,
    ::testing::Values(SilentCase{WAVE_PULSE, ""}, SilentCase{WAVE_PULSE, " "},
                      SilentCase{WAVE_TRIANGLE, "     "}, SilentCase{WAVE_PULSE, "x y z "},
                      SilentCase{WAVE_PULSE, "R/4 H/2"}, SilentCase{WAVE_SAW, "#4/2 1/1 /3 "},
                      SilentCase{WAVE_PULSE, "\xff\x80/3 \x01 \t "}, SilentCase{WAVE_NOISE, ""},
                      SilentCase{WAVE_NOISE, "   "}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SynthTest, NullNotesActLikeAnEmptyString) {
    MusicPiece piece = solo(150, WAVE_PULSE, "");
    piece.channels[0].notes = nullptr;
    synth_play_custom(piece);
    for (int16_t s : render(100)) ASSERT_EQ(s, 0);
}

// Any byte string is safe: no endless reading, no reads outside the string (the sanitiser
// watches), every sample within full scale.
TEST_F(SynthTest, ArbitraryBytesAreSafe) {
    uint32_t seed = 1972;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFFu;
    };
    const char alphabet[] = "abcdefgrkshABG#/0123456789- \x01\xff";
    for (int round = 0; round < 120; round++) {
        std::string notes;
        const int len = (int)(next() % 40);
        for (int i = 0; i < len; i++) {
            notes += round % 2 == 0 ? alphabet[next() % (sizeof alphabet - 1)]
                                    : (char)(next() % 255 + 1);
        }
        const MusicPiece piece = solo(300, round % 3 == 0 ? WAVE_NOISE : WAVE_PULSE, notes.c_str());
        synth_play_custom(piece);
        for (int16_t s : render(3000)) ASSERT_LE(std::abs(s), 30000) << notes;
        ASSERT_GE(lead().cursor, notes.c_str());
        ASSERT_LE(lead().cursor, notes.c_str() + notes.size());
    }
}

}  // namespace

namespace {

// An absurd octave must not overflow the single-precision frequency: infinity would turn the
// oscillator's phase into NaN, and converting a NaN sample to an integer is undefined.
TEST_F(SynthTest, AbsurdOctavesKeepThePhaseFinite) {
    for (const char* notes : {"g124/4 ", "c999999/2 ", "a-99999/2 ", "g#2147483647 "}) {
        for (int32_t wave : {WAVE_PULSE, WAVE_TRIANGLE, WAVE_SAW}) {
            const MusicPiece piece = solo(150, wave, notes, 4.0f);
            synth_play_custom(piece);
            render(2000);
            const double phase = synth_channel(0).voice.phase;
            EXPECT_TRUE(phase >= 0.0 && phase < 1.0) << notes << " wave " << wave << ": phase " << phase;
        }
    }
}

}  // namespace

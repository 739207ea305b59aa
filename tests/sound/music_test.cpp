// music_test.cpp: switching pieces, muting, the five pieces' data and what they sound like.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "sound_fixture.h"

namespace {

struct ChannelPlace {
    const char* cursor;
    int32_t samples_left, position;
    double phase;
    bool operator==(const ChannelPlace&) const = default;
};

std::vector<ChannelPlace> places() {
    std::vector<ChannelPlace> out;
    for (int i = 0; i < MUSIC_CHANNELS; i++) {
        const MusicChannel& c = synth_channel(i);
        out.push_back({c.cursor, c.samples_left, c.voice.position, c.voice.phase});
    }
    return out;
}

TEST_F(SynthTest, StartsWithNoMusicAndTheStartUpVolumes) {
    EXPECT_EQ(current_music(), MUSIC_OFF);
    EXPECT_EQ(music_enabled, 1);
    for (int16_t s : render(1000)) ASSERT_EQ(s, 0);
    EXPECT_EQ(mix_sample(1.0f, 0.0f), 14400);  // music 0.8 x 0.6
    EXPECT_EQ(mix_sample(0.0f, 1.0f), 21000);  // effects 1.0 x 0.7
}

TEST_F(SynthTest, PlayMusicStartsEveryChannelFromTheTop) {
    play_music(MUSIC_WORLD_1);
    EXPECT_EQ(current_music(), MUSIC_WORLD_1);
    for (int i = 0; i < MUSIC_CHANNELS; i++) {
        EXPECT_EQ(synth_channel(i).cursor, MUSIC_PIECES[1].channels[i].notes);
        EXPECT_EQ(synth_channel(i).samples_left, 0);
        EXPECT_EQ(synth_channel(i).voice.active, 0);
        EXPECT_EQ(synth_channel(i).voice.noise_seed, 12345u + (uint32_t)i);
    }
}

TEST_F(SynthTest, AskingForThePlayingPieceChangesNothing) {
    play_music(MUSIC_TITLE);
    const std::vector<int16_t> reference = render(30000);
    synth_reset();
    play_music(MUSIC_TITLE);
    std::vector<int16_t> out = render(12345);
    const std::vector<ChannelPlace> before = places();
    play_music(MUSIC_TITLE);
    EXPECT_EQ(places(), before);
    const std::vector<int16_t> rest = render(30000 - 12345);
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_EQ(out, reference);
}

TEST_F(SynthTest, OutOfRangePieceSilencesAtOnceAndKeepsTheChannels) {
    for (int off : {5, -1, 100, -2147483647 - 1}) {
        synth_reset();
        play_music(MUSIC_WORLD_2);
        render(5000);
        const std::vector<ChannelPlace> before = places();
        play_music(off);
        EXPECT_EQ(current_music(), MUSIC_OFF) << off;
        for (int16_t s : render(2000)) ASSERT_EQ(s, 0) << off;
        EXPECT_EQ(places(), before) << off;
    }
}

TEST_F(SynthTest, StoppedOrSwitchedPieceRestartsFromTheTop) {
    play_music(MUSIC_WORLD_2);
    const std::vector<int16_t> fresh = render(20000);
    play_music(MUSIC_OFF);
    play_music(MUSIC_WORLD_2);
    EXPECT_EQ(render(20000), fresh);
    play_music(MUSIC_WORLD_3);
    render(777);
    play_music(MUSIC_WORLD_2);
    EXPECT_EQ(render(20000), fresh);
}

TEST_F(SynthTest, MutedMusicKeepsItsPlace) {
    play_music(MUSIC_TITLE);
    const std::vector<int16_t> reference = render(40000);
    synth_reset();
    play_music(MUSIC_TITLE);
    set_volumes(0, 100);
    for (int16_t s : render(25000)) ASSERT_EQ(s, 0);
    set_volumes(80, 100);
    EXPECT_TRUE(std::equal(reference.begin() + 25000, reference.end(), render(15000).begin()));
}

TEST_F(SynthTest, EffectsSoundOverMutedMusic) {
    play_music(MUSIC_TITLE);
    set_volumes(0, 100);
    play_effect(SFX_LEVEL_START);
    int loud = 0;
    for (int16_t s : render(5280)) loud = std::max(loud, std::abs(s));
    EXPECT_GT(loud, 3000);
}

// The test run renders 800 samples a tick, the device 1024 at a time: the cut must not matter.
TEST_F(SynthTest, RenderingInPiecesGivesTheSameSamples) {
    play_music(MUSIC_WORLD_3);
    play_effect(SFX_LEVEL_START);
    const std::vector<int16_t> whole = render(48000);
    synth_reset();
    play_music(MUSIC_WORLD_3);
    play_effect(SFX_LEVEL_START);
    std::vector<int16_t> pieces;
    for (int tick = 0; tick < 60; tick++) {
        const std::vector<int16_t> part = render(SAMPLES_PER_TICK);
        pieces.insert(pieces.end(), part.begin(), part.end());
    }
    EXPECT_EQ(pieces, whole);
}

TEST(MusicForWorld, WorldsPlayPiecesOneTwoThreeThree) {
    EXPECT_EQ(music_for_world(0), MUSIC_WORLD_1);
    EXPECT_EQ(music_for_world(1), MUSIC_WORLD_2);
    EXPECT_EQ(music_for_world(2), MUSIC_WORLD_3);
    EXPECT_EQ(music_for_world(3), MUSIC_WORLD_3);
}

// ---- The five pieces ----

int units_of(const std::string& token) {
    const size_t slash = token.find('/');
    return slash == std::string::npos ? 1 : atoi(token.c_str() + slash + 1);
}

std::vector<std::string> tokens_of(const char* notes) {
    std::vector<std::string> tokens;
    std::string token;
    for (const char* p = notes; *p != '\0'; p++) {
        if (*p != ' ') {
            token += *p;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

// columns: tempo, units per loop, tokens on channels 0..3
struct PieceShape {
    int tempo, units;
    int tokens[MUSIC_CHANNELS];
};
const PieceShape PIECE_SHAPES[MUSIC_COUNT] = {
    {150, 192, {32, 96, 48, 48}},  // MUSIC_TITLE
    {132, 72, {31, 36, 12, 12}},   // MUSIC_WORLD_1
    {150, 48, {36, 24, 24, 24}},   // MUSIC_WORLD_2
    {104, 64, {32, 32, 16, 24}},   // MUSIC_WORLD_3
    {84, 96, {26, 48, 24, 24}},    // MUSIC_VICTORY
};

// The channels of a piece loop on their own; they stay together only because their strings add
// up to the same number of units.
TEST(MusicPieces, ChannelsOfAPieceSpanTheSameUnits) {
    for (int p = 0; p < MUSIC_COUNT; p++) {
        const MusicPiece& piece = MUSIC_PIECES[p];
        EXPECT_EQ(piece.tempo, PIECE_SHAPES[p].tempo) << "piece " << p;
        for (int i = 0; i < MUSIC_CHANNELS; i++) {
            const char* notes = piece.channels[i].notes;
            ASSERT_NE(notes, nullptr);
            EXPECT_EQ(notes[strlen(notes) - 1], ' ') << "piece " << p << " channel " << i;
            const std::vector<std::string> tokens = tokens_of(notes);
            EXPECT_EQ((int)tokens.size(), PIECE_SHAPES[p].tokens[i])
                << "piece " << p << " channel " << i;
            int units = 0;
            for (const std::string& t : tokens) units += units_of(t);
            EXPECT_EQ(units, PIECE_SHAPES[p].units) << "piece " << p << " channel " << i;
        }
        EXPECT_EQ(piece.channels[3].waveform, WAVE_NOISE);
    }
}

TEST(Effects, StepsBeyondTheCountAreEmpty) {
    for (int id = 0; id < SOUND_COUNT; id++) {
        const EffectDef& def = EFFECT_DEFS[id];
        ASSERT_GE(def.step_count, 1);
        ASSERT_LE(def.step_count, EFFECT_STEPS);
        for (int k = def.step_count; k < EFFECT_STEPS; k++) {
            EXPECT_EQ(def.steps[k].duration, 0.0f) << id;
            EXPECT_EQ(def.steps[k].amplitude, 0.0f) << id;
        }
    }
    float life_lost_ms = 0;
    for (const EffectStep& s : EFFECT_DEFS[SFX_LIFE_LOST].steps) life_lost_ms += s.duration;
    EXPECT_EQ(life_lost_ms, 2000.0f);
}

// Samples from the start until each channel reads its first token again.
std::vector<int> loop_lengths(int piece, int limit) {
    play_music(piece);
    int16_t sample;
    synth_render(&sample, 1);
    std::vector<const char*> first(MUSIC_CHANNELS);
    for (int i = 0; i < MUSIC_CHANNELS; i++) first[i] = synth_channel(i).cursor;
    std::vector<int> lengths(MUSIC_CHANNELS, 0);
    for (int n = 1; n < limit; n++) {
        std::vector<const char*> previous(MUSIC_CHANNELS);
        for (int i = 0; i < MUSIC_CHANNELS; i++) previous[i] = synth_channel(i).cursor;
        synth_render(&sample, 1);
        for (int i = 0; i < MUSIC_CHANNELS; i++) {
            const char* now = synth_channel(i).cursor;
            if (lengths[i] == 0 && now != previous[i] && now == first[i]) lengths[i] = n;
        }
    }
    return lengths;
}

// The victory piece's unit is 8571.43 samples: truncating each note lets its channels drift apart.
TEST_F(SynthTest, VictoryChannelsLoopAFewSamplesApart) {
    EXPECT_EQ(loop_lengths(MUSIC_VICTORY, 822900),
              (std::vector<int>{822845, 822816, 822840, 822840}));
}

TEST_F(SynthTest, WorldOneChannelsLoopTogether) {
    EXPECT_EQ(loop_lengths(MUSIC_WORLD_1, 392800), (std::vector<int>(4, 392724)));
}

// Power at one frequency, summed over windows of one beat (19200 samples at 150 BPM): a window on
// the note grid keeps neighbouring notes from smearing into each other (Goertzel per window).
double power_at(const std::vector<int16_t>& x, double hz) {
    const int window = 19200;
    const double w = 2.0 * std::numbers::pi * hz / SAMPLE_RATE;
    const double c = 2.0 * cos(w);
    double total = 0;
    for (size_t start = 0; start + window <= x.size(); start += window) {
        double s1 = 0, s2 = 0;
        for (size_t i = start; i < start + window; i++) {
            const double s0 = x[i] + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        total += s1 * s1 + s2 * s2 - c * s1 * s2;
    }
    return total;
}

// The title music is in D major: over one whole loop, the ten strongest pitches from d2 to a5
// all belong to its scale, led by the bass's a or d.
TEST_F(SynthTest, TitleMusicSitsOnTheDMajorScale) {
    play_music(MUSIC_TITLE);
    const std::vector<int16_t> loop = render(921600);  // 192 units of 4800 samples
    struct Pitch {
        int n;  // semitones from a4
        double power;
    };
    std::vector<Pitch> pitches;
    for (int n = -31; n <= 12; n++) pitches.push_back({n, power_at(loop, pitch(n))});  // d2 .. a5
    std::sort(pitches.begin(), pitches.end(),
              [](const Pitch& a, const Pitch& b) { return a.power > b.power; });
    // semitones from a: a, b, c#, d, e, f#, g
    const bool in_d_major[12] = {true, false, true, false, true, true, false,
                                 true, false, true, true, false};
    for (int k = 0; k < 10; k++) {
        const int from_a = ((pitches[k].n % 12) + 12) % 12;
        EXPECT_TRUE(in_d_major[from_a]) << "rank " << k << ": " << pitches[k].n << " from a4";
    }
    const int top = ((pitches[0].n % 12) + 12) % 12;
    EXPECT_TRUE(top == 5 || top == 0) << "the strongest pitch is d or a, not " << pitches[0].n;
}

// FNV-1a over the samples' bytes, low byte first.
uint64_t hash_of(const std::vector<int16_t>& samples) {
    uint64_t h = 1469598103934665603ull;
    for (int16_t s : samples) {
        for (int shift : {0, 8}) {
            h ^= (uint8_t)((uint16_t)s >> shift);
            h *= 1099511628211ull;
        }
    }
    return h;
}

// The exact samples are part of the game: the recorded sound of test runs is compared byte for
// byte, and the oscillator's precision rules decide every bit. These pin the first two seconds of
// each piece and each whole effect; a deliberate change to the sound updates them.
TEST_F(SynthTest, RenderedSamplesArePinned) {
    const uint64_t pieces[MUSIC_COUNT] = {0x9ca25575d4b4c701ull, 0x361b5d0188c77f72ull,
                                          0xf236d34656693264ull, 0x4add1d2abbe5b3faull,
                                          0xa70a6d4478dcfb4eull};
    const uint64_t effects[SOUND_COUNT] = {
        0xcc1af281d435e47bull, 0x72b2c6c36c71e3c2ull, 0x1be8dbe39df8881aull, 0x673b79970aa595bdull,
        0x32eea0203ade8798ull, 0x521cd594fdb96e03ull, 0xabccdf345915dfc8ull, 0x9ff023da7189e911ull,
        0xbf7824cd057f365dull, 0x383442385aa332caull, 0x8fdc40468845b236ull, 0x211f5e3c8b7cae0dull};
    for (int p = 0; p < MUSIC_COUNT; p++) {
        synth_reset();
        play_music(p);
        EXPECT_EQ(hash_of(render(96000)), pieces[p]) << "piece " << p;
    }
    for (int id = 0; id < SOUND_COUNT; id++) {
        synth_reset();
        play_effect(id);
        EXPECT_EQ(hash_of(render(96000)), effects[id]) << "effect " << id;
    }
}

}  // namespace

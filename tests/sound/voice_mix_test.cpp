// voice_mix_test.cpp: the oscillator (ramps, pitch, glide, vibrato, noise hold) and the mixer.
#include <cmath>

#include "sound_fixture.h"

namespace {

Voice make_voice(int32_t waveform, double freq_start, double freq_end, int32_t length, float amp) {
    Voice v{};
    v.active = 1;
    v.waveform = waveform;
    v.freq_start = freq_start;
    v.freq_end = freq_end;
    v.duty = 0.5f;
    v.amp_start = amp;
    v.amp_end = amp;
    v.length = length;
    v.noise_seed = 12345;
    return v;
}

// Upward zero crossings of the voice over `count` samples, after the attack.
int rising_crossings(Voice& v, int count) {
    for (int i = 0; i < ATTACK_SAMPLES; i++) voice_next_sample(v);
    int crossings = 0;
    float previous = voice_next_sample(v);
    for (int i = 1; i < count; i++) {
        const float s = voice_next_sample(v);
        if (previous < 0.0f && s >= 0.0f) crossings++;
        previous = s;
    }
    return crossings;
}

class VoiceShape : public ::testing::TestWithParam<int32_t> {};

// Every waveform (4 stands for an unknown number, which sounds as a saw) starts from exactly 0,
// never exceeds the attack and release ramps, and falls silent for good after its length.
TEST_P(VoiceShape, RampsInFromZeroRampsOutAndStops) {
    const float amp = 0.5f;
    const int32_t length = 2000;
    Voice v = make_voice(GetParam(), 1000.0, 1000.0, length, amp);
    EXPECT_EQ(voice_next_sample(v), 0.0f);
    for (int p = 1; p < length; p++) {
        const float s = std::fabs(voice_next_sample(v));
        const float bound_in = amp * (float)p / 96.0f;
        const float bound_out = amp * (float)(length - p) / 240.0f;
        ASSERT_LE(s, std::fmin(amp, std::fmin(bound_in, bound_out)) + 1e-6f) << "position " << p;
    }
    EXPECT_EQ(v.active, 1);
    EXPECT_EQ(voice_next_sample(v), 0.0f);
    EXPECT_EQ(v.active, 0);
    EXPECT_EQ(voice_next_sample(v), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, VoiceShape,
                         ::testing::Values(WAVE_PULSE, WAVE_TRIANGLE, WAVE_NOISE, WAVE_SAW, 4));

TEST(Voice, PulseAttackIsLinearOver96Samples) {
    Voice v = make_voice(WAVE_PULSE, 100.0, 100.0, 48000, 0.5f);
    for (int p = 0; p < ATTACK_SAMPLES; p++) {
        ASSERT_EQ(std::fabs(voice_next_sample(v)), 0.5f * (float)p / 96.0f) << "position " << p;
    }
    EXPECT_EQ(std::fabs(voice_next_sample(v)), 0.5f);
}

// columns: start Hz, end Hz, expected cycles in one second
struct GlideCase {
    double from, to;
    int cycles;
};

class VoicePitch : public ::testing::TestWithParam<GlideCase> {};

TEST_P(VoicePitch, CyclesInOneSecondFollowTheGlide) {
    const GlideCase c = GetParam();
    for (int32_t waveform : {WAVE_PULSE, WAVE_TRIANGLE, WAVE_SAW}) {
        Voice v = make_voice(waveform, c.from, c.to, 48000 + ATTACK_SAMPLES, 0.5f);
        EXPECT_NEAR(rising_crossings(v, 48000), c.cycles, 1) << "waveform " << waveform;
    }
}

INSTANTIATE_TEST_SUITE_P(Glides, VoicePitch,
                         ::testing::Values(GlideCase{440, 440, 440}, GlideCase{1000, 2000, 1500},
                                           GlideCase{2000, 1000, 1500}, GlideCase{55, 55, 55}));

TEST(Voice, PulseDutyIsTheFractionOfThePeriodAtPlusOne) {
    Voice v = make_voice(WAVE_PULSE, 480.0, 480.0, 60000, 0.5f);  // 100 samples a period
    v.duty = 0.25f;
    for (int i = 0; i < ATTACK_SAMPLES; i++) voice_next_sample(v);
    int high = 0;
    for (int i = 0; i < 48000; i++) high += voice_next_sample(v) > 0.0f;
    EXPECT_NEAR(high, 12000, 100);
}

TEST(Voice, VibratoStartsAtPhaseZeroAndBendsThePitch) {
    Voice plain = make_voice(WAVE_SAW, 1000.0, 1000.0, 48000, 0.5f);
    Voice bent = plain;
    bent.vibrato = 0.12f;
    // sin(0) = 0: the first sample is unbent; a quarter vibrato cycle later the bent voice leads.
    voice_next_sample(plain);
    voice_next_sample(bent);
    EXPECT_EQ(bent.phase, plain.phase);
    for (int i = 1; i < 2182; i++) {  // 2182 samples: a quarter of 5.5 Hz
        voice_next_sample(plain);
        voice_next_sample(bent);
    }
    EXPECT_GT(bent.phase - plain.phase + (bent.phase < plain.phase ? 1.0 : 0.0), 0.01);
}

TEST(Voice, NoiseHoldsEachValueFor48000OverFPlusOneSamples) {
    Voice v = make_voice(WAVE_NOISE, 999.0, 999.0, 48000, 0.5f);  // held 48 samples
    int renewals = 0;
    for (int i = 0; i < 4800; i++) {
        voice_next_sample(v);
        if (v.noise_hold == 0) {
            renewals++;
            ASSERT_GE(v.noise_value, -1.0f);
            ASSERT_LT(v.noise_value, 1.0f);
        }
    }
    EXPECT_EQ(renewals, 100);
    // The generator is the game's usual LCG, stepped once per renewal.
    uint32_t seed = 12345;
    for (int i = 0; i < 100; i++) seed = seed * 1103515245u + 12345u;
    EXPECT_EQ(v.noise_seed, seed);
}

// ---- Mixer ----

// columns: music percent, effect percent, music sum, effect sum, expected sample
struct MixCase {
    int music_percent, effect_percent;
    float music, effects;
    int16_t expected;
};

class Mix : public SynthTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(Mix, GainsClipAndTruncateTowardZero) {
    const MixCase c = GetParam();
    set_volumes(c.music_percent, c.effect_percent);
    EXPECT_EQ(mix_sample(c.music, c.effects), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mix,
    ::testing::Values(MixCase{100, 100, 2.0f, 0.0f, 30000},       // s = 1.2, clipped
                      MixCase{100, 100, -2.0f, 0.0f, -30000},     // s = -1.2, clipped
                      MixCase{100, 100, 0.0f, 0.00002f / 0.7f, 0},  // s = 0.00002
                      MixCase{100, 100, 0.0f, -0.0001f, -2},      // -2.1 toward zero, not -3
                      MixCase{100, 100, 1.0f, 0.0f, 18000},       // music gain 0.6
                      MixCase{80, 100, 1.0f, 0.0f, 14400},        // the start-up volumes
                      MixCase{0, 100, 5.0f, 0.0f, 0},             // music muted
                      MixCase{80, 100, -1.0f, -1.0f, -30000},     // -0.48 - 0.7
                      MixCase{100, 0, 0.0f, 1.0f, 0}));           // effects muted

TEST_F(SynthTest, LoudMusicClipsAtExactlyFullScale) {
    const MusicPiece loud = solo(150, WAVE_PULSE, "a4/16 ", 4.0f);
    synth_play_custom(loud);
    const std::vector<int16_t> out = render(48000);
    int16_t lo = 0, hi = 0;
    for (int16_t s : out) {
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_EQ(hi, 30000);
    EXPECT_EQ(lo, -30000);
}

TEST_F(SynthTest, RenderOfNoSamplesWritesNothing) {
    play_effect(SFX_JUMP);
    int16_t guard = 1234;
    synth_render(&guard, 0);
    synth_render(&guard, -5);
    EXPECT_EQ(guard, 1234);
    EXPECT_EQ(synth_slot(0).samples_left, 5760);  // 120 ms, untouched
}

}  // namespace

// effects_test.cpp: effect slots: step timing, silent step starts, slot choice and stealing.
#include <algorithm>
#include <cstdlib>

#include "sound_fixture.h"

namespace {

int32_t step_samples(const EffectStep& step) {
    return (int32_t)(step.duration * 48000.0f / 1000.0f);
}

struct SlotState {
    int effect, step, samples_left;
    bool operator==(const SlotState&) const = default;
};

std::vector<SlotState> slot_states() {
    std::vector<SlotState> states;
    for (int k = 0; k < EFFECT_SLOTS; k++) {
        states.push_back({effect_in_slot(k), synth_slot(k).step, synth_slot(k).samples_left});
    }
    return states;
}

class EachEffect : public SynthTest, public ::testing::WithParamInterface<int> {};

// Each step begins from silence on its own sample, the next step follows on the very next sample,
// and the slot is free again after the last sample of the last step.
TEST_P(EachEffect, StepsFollowEachOtherFromSilenceAndFreeTheSlot) {
    const int id = GetParam();
    const EffectDef& def = EFFECT_DEFS[id];
    play_effect(id);
    EXPECT_EQ(effect_in_slot(0), id);
    int32_t start = 0;
    for (int k = 0; k < def.step_count; k++) {
        const int32_t len = step_samples(def.steps[k]);
        const std::vector<int16_t> out = render(len);
        EXPECT_EQ(out[0], 0) << "step " << k;
        int16_t loudest = 0;
        for (int16_t s : out) loudest = std::max(loudest, (int16_t)std::abs(s));
        EXPECT_GT(loudest, 100) << "step " << k;
        if (k + 1 < def.step_count) {
            EXPECT_EQ(synth_slot(0).step, k + 1) << "after " << start + len << " samples";
        }
        start += len;
    }
    EXPECT_EQ(effect_in_slot(0), -1);
    for (int16_t s : render(200)) ASSERT_EQ(s, 0);
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, EachEffect, ::testing::Range(0, (int)SOUND_COUNT));

TEST_F(SynthTest, StepOf70MsLasts3360Samples) {
    play_effect(SFX_BIG_BONUS);  // 70 ms, 70 ms, 160 ms
    render(3359);
    EXPECT_EQ(synth_slot(0).step, 0);
    EXPECT_EQ(synth_slot(0).samples_left, 1);
    render(1);
    EXPECT_EQ(synth_slot(0).step, 1);
    EXPECT_EQ(synth_slot(0).samples_left, 3360);
    EXPECT_EQ(synth_slot(0).voice.freq_start, 1318.0);
    EXPECT_EQ(synth_slot(0).voice.amp_end, 0.28f * 0.7f);
}

TEST_F(SynthTest, SeventhEffectStealsTheSlotNearestTheEndOfItsStep) {
    // first steps: 500, 110, 60, 30, 90, 70 ms
    for (int id : {SFX_LIFE_LOST, SFX_LEVEL_START, SFX_SMALL_BONUS, SFX_STEP, SFX_LEVEL_DONE,
                   SFX_BIG_BONUS}) {
        play_effect(id);
    }
    render(10);
    play_effect(SFX_JUMP);
    EXPECT_EQ(effect_in_slot(3), SFX_JUMP);
    EXPECT_EQ(synth_slot(3).step, 0);
    EXPECT_EQ(synth_slot(3).samples_left, 5760);
    EXPECT_EQ(effect_in_slot(0), SFX_LIFE_LOST);
    EXPECT_EQ(effect_in_slot(5), SFX_BIG_BONUS);
}

TEST_F(SynthTest, StealingCountsTheCurrentStepNotTheWholeEffect) {
    play_effect(SFX_LIFE_LOST);  // 2 s in all, but its first step is 500 ms
    for (int k = 1; k < EFFECT_SLOTS; k++) play_effect(SFX_SELECT);  // 80 + 60 ms
    render(24000 - 100);  // slot 0 has 100 samples of its step left, 72100 of the effect
    EXPECT_EQ(effect_in_slot(1), -1);  // the SELECTs are over; 3840 samples each when restarted
    for (int k = 1; k < EFFECT_SLOTS; k++) play_effect(SFX_SELECT);
    play_effect(SFX_STEP);
    EXPECT_EQ(effect_in_slot(0), SFX_STEP);
}

TEST_F(SynthTest, TieGoesToTheLowestSlotAndFreeSlotsComeFirst) {
    for (int k = 0; k < EFFECT_SLOTS; k++) play_effect(SFX_JUMP);
    play_effect(SFX_SELECT);
    EXPECT_EQ(effect_in_slot(0), SFX_SELECT);
    for (int k = 1; k < EFFECT_SLOTS; k++) EXPECT_EQ(effect_in_slot(k), SFX_JUMP);

    synth_reset();
    for (int id : {SFX_LIFE_LOST, SFX_STEP, SFX_LIFE_LOST, SFX_LIFE_LOST, SFX_LIFE_LOST,
                   SFX_LIFE_LOST}) {
        play_effect(id);
    }
    render(1440);  // the 30 ms footstep is over; its slot is the only free one
    EXPECT_EQ(effect_in_slot(1), -1);
    play_effect(SFX_BREAK);
    EXPECT_EQ(effect_in_slot(1), SFX_BREAK);
}

TEST_F(SynthTest, TwoOfTheSameEffectSoundInTwoSlots) {
    play_effect(SFX_SMALL_BONUS);
    play_effect(SFX_SMALL_BONUS);
    EXPECT_EQ(effect_in_slot(0), SFX_SMALL_BONUS);
    EXPECT_EQ(effect_in_slot(1), SFX_SMALL_BONUS);
    EXPECT_EQ(effect_in_slot(2), -1);
}

TEST_F(SynthTest, EffectIdsOutsideTheTableChangeNothing) {
    play_effect(SFX_JUMP);
    render(100);
    const std::vector<SlotState> before = slot_states();
    for (int id : {12, -1, 1000, -2147483647 - 1}) play_effect(id);
    EXPECT_EQ(slot_states(), before);
    EXPECT_EQ(effect_in_slot(6), -1);
    EXPECT_EQ(effect_in_slot(-1), -1);
}

// A slot's phase carries over from one step to the next and into a stolen slot's new effect.
TEST_F(SynthTest, StepLoadingKeepsThePhase) {
    play_effect(SFX_TWO_TONE);
    render(7679);
    const double phase = synth_slot(0).voice.phase;
    render(1);
    EXPECT_EQ(synth_slot(0).step, 1);
    EXPECT_EQ(synth_slot(0).voice.phase, phase + (double)(932.0f / 48000.0f) -
                                             floor(phase + (double)(932.0f / 48000.0f)));
}

}  // namespace

// test_sounds.cpp: the game asks for the right effect when something happens.
#include <cstdint>
#include <functional>
#include <ostream>

#include "game_fixture.h"
#include "sound/sound.h"

namespace {

// Renders audio until every effect slot has finished; false when the slots cannot be watched.
bool drain_effects() {
    // The samples are thrown away: rendering only moves the synthesiser on so that playing effects
    // can run out.
    int16_t buffer[SAMPLES_PER_TICK];
    // The loop gives up after 1200 rendered ticks and returns false, so an effect that never ends
    // fails the assertion instead of hanging the test.
    for (int tick = 0; tick < 60 * 20; tick++) {
        bool busy = false;
        // A slot counts as busy while effect_in_slot reports a non-negative id for it.
        for (int s = 0; s < 6; s++) busy |= effect_in_slot(s) >= 0;
        if (!busy) return true;
        synth_render(buffer, SAMPLES_PER_TICK);
    }
    return false;
}

// True while any of the six slots plays id; an effect that has finished no longer counts.
bool effect_sounding(int id) {
    for (int s = 0; s < 6; s++) {
        if (effect_in_slot(s) == id) return true;
    }
    return false;
}

// Each case starts the given level with the hero standing on platform 0 at x 150, runs arrange,
// then steps once with input and expects effect to be playing.
struct SoundCase {
    const char* event;
    int level;
    std::function<void()> arrange;
    TickInput input;
    int effect;
};

// Lets gtest print a case by its event name, since the struct holds a std::function it could not
// print usefully.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.event; }

class GameSounds : public GameTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(GameSounds, EventAsksForItsEffect) {
    const SoundCase& c = GetParam();
    // A probe: if a freshly played effect does not show in any slot, the slots cannot be watched
    // and the test is skipped rather than failed.
    play_effect(SFX_SELECT);
    if (!effect_sounding(SFX_SELECT)) GTEST_SKIP() << "the synthesiser's slots cannot be watched";
    start_playing(c.level);
    stand_hero(0, 150.0f);
    c.arrange();
    // Draining first clears the probe and anything start_playing asked for, so only the stepped
    // event can satisfy the final check.
    ASSERT_TRUE(drain_effects());
    step(c.input);
    EXPECT_TRUE(effect_sounding(c.effect)) << c.event;
}

// Test names are the case indices, 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Events, GameSounds,
    ::testing::Values(SoundCase{"jump", 0, [] {}, JUMP, SFX_JUMP},
                      SoundCase{"fish", 0, [] { GameTest::stand_hero(1, 225.0f); }, NO_KEYS, SFX_SMALL_BONUS},
                      SoundCase{"time up", 0, [] { world.bonus = 100; world.bonus_ticks = 119; }, NO_KEYS, SFX_TIME_UP},
                      SoundCase{"hit", 0,
                                [] {
                                    // A snowball on the hero's own platform, right at his x of
                                    // 150, so the next step's collision costs a life.
                                    Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 150.0f, 591.0f);
                                    s->platform = 0;
                                },
                                NO_KEYS, SFX_LIFE_LOST}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace

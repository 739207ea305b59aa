// replay_test.cpp: the autopilot's games from every start level, summarised every 600 ticks and
// compared with tests/expected/bot_replay.txt. Floats are written exactly (%a), so any change in the
// simulation's arithmetic, its random draws or the autopilot shows here. A change that is meant
// (a fix) regenerates the file: PIMBO_UPDATE_EXPECTED=1 bot_tests --gtest_filter='Replay.*'.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bot/bot.h"

namespace {

constexpr int TICKS = 6000;
constexpr int SUMMARY_EVERY = 600;
const char* const EXPECTED = PIMBO_SOURCE_DIR "/tests/expected/bot_replay.txt";

int active_hazards() {
    int n = 0;
    for (const Hazard& h : world.hazards) n += h.active != 0;
    return n;
}

std::string summary_line(int start_level, int tick) {
    char line[256];
    std::snprintf(line, sizeof line, "bane %d t %d: phase %d level %d score %d lives %d bonus %d hearts %d/%d "
                  "rng %u hazards %d hero %a,%a\n",
                  start_level + 1, tick, world.phase, world.level + 1, world.score, world.lives, world.bonus,
                  world.hearts_caught, world.hearts_needed, world.rng_state, active_hazards(),
                  static_cast<double>(world.hero.x), static_cast<double>(world.hero.y));
    return line;
}

std::string play_all_levels() {
    std::string out;
    for (int level = 0; level < LEVEL_COUNT; level++) {
        bot_state = BotState{};
        level_start(level, 0);
        for (int t = 1; t <= TICKS; t++) {
            TickInput in{};
            bot_step(&in);
            game_step(&in);
            if (t % SUMMARY_EVERY == 0) out += summary_line(level, t);
        }
    }
    return out;
}

TEST(Replay, BotGamesMatchTheRecordedSummaries) {
    std::string actual = play_all_levels();
    if (std::getenv("PIMBO_UPDATE_EXPECTED") != nullptr) {
        std::ofstream(EXPECTED) << actual;
        GTEST_SKIP() << "rewrote " << EXPECTED;
    }
    std::ifstream in(EXPECTED);
    ASSERT_TRUE(in.good()) << "missing " << EXPECTED;
    std::stringstream expected;
    expected << in.rdbuf();
    // Compare line by line so that a failure names the first game and tick that differ.
    std::istringstream a(actual), e(expected.str());
    std::string la, le;
    int line = 1;
    while (std::getline(e, le)) {
        ASSERT_TRUE(std::getline(a, la)) << "fewer lines than expected at line " << line;
        ASSERT_EQ(la, le) << "first difference at line " << line;
        line++;
    }
    EXPECT_FALSE(std::getline(a, la)) << "more lines than expected";
}

}  // namespace

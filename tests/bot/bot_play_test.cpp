// bot_play_test.cpp: the autopilot playing the real simulation: it clears a climb level, a hearts
// level and the finale without losing a life, and a bot game repeats exactly.
#include <gtest/gtest.h>

#include <cstring>

#include "bot/bot.h"

namespace {

struct PlayResult {
    int ticks;   // ticks until the level was cleared or the game ended
    int phase;
    int lives;
};

PlayResult play_until_cleared(int start_level, int max_ticks) {
    bot_state = BotState{};
    level_start(start_level, 0);
    int t = 0;
    for (; t < max_ticks; t++) {
        TickInput in{};
        bot_step(&in);
        game_step(&in);
        if (world.phase == PHASE_LEVEL_CLEARED || world.phase == PHASE_GAME_OVER) break;
    }
    return {t, world.phase, world.lives};
}

struct ClearCase {
    int start_level;  // index
    int max_ticks;    // generous: the bot needs about a third to two thirds of it
};

TEST(BotPlays, ClearsLevelsWithoutLosingALife) {
    const ClearCase cases[] = {
        {0, 3000},   // climb level, world 0
        {1, 6000},   // hearts level with the bear chaser and a gap in the floor
        {5, 4000},   // climb level with the walrus patrolling a girder
        {14, 3000},  // the finale: orcas and icicles
    };
    for (const ClearCase& c : cases) {
        PlayResult r = play_until_cleared(c.start_level, c.max_ticks);
        EXPECT_EQ(r.phase, PHASE_LEVEL_CLEARED) << "level index " << c.start_level;
        EXPECT_EQ(r.lives, 3) << "level index " << c.start_level;
    }
}

TEST(BotPlays, TheSameStartGivesTheSameGame) {
    auto play = [](World* out) {
        bot_state = BotState{};
        world.lumi_dir = 1;  // Rovo Lumi's walking direction outlives a game
        level_start(3, 0);
        for (int t = 0; t < 1500; t++) {
            TickInput in{};
            bot_step(&in);
            game_step(&in);
        }
        *out = world;
    };
    static World first, second;
    play(&first);
    play(&second);
    EXPECT_EQ(first.hero.x, second.hero.x);
    EXPECT_EQ(first.hero.y, second.hero.y);
    EXPECT_EQ(first.rng_state, second.rng_state);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(std::memcmp(first.hazards, second.hazards, sizeof first.hazards), 0);
    EXPECT_EQ(std::memcmp(first.gifts, second.gifts, sizeof first.gifts), 0);
}

}  // namespace

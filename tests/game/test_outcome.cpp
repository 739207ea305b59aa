// test_outcome.cpp: the phase machine, points, the bonus clock, lives, extra lives, the hearts
// bonus, the herring tin and the debugging switches.
#include <cstdlib>
#include <cstring>
#include <string>

#include "game_fixture.h"
#include "sound/sound.h"

namespace {

using OutcomeTest = GameTest;

// The expected seeds fit 1972 plus the level index (level 0 gives 1972, level 14 gives 1986). The
// second argument leaves no trace: the World after a start with 7 and one with 0 compare equal
// byte for byte.
TEST_F(OutcomeTest, LevelStartSeedsAndIsRepeatable) {
    level_start(0, 7);
    EXPECT_EQ(world.rng_state, 1972u);
    const World first = world;
    level_start(0, 0);
    EXPECT_EQ(std::memcmp(&first, &world, sizeof world), 0);
    level_start(14, 0);
    EXPECT_EQ(world.rng_state, 1986u);
    EXPECT_EQ(current_music(), MUSIC_WORLD_3);
    // The climb levels and the finale all put the hero on the floor at x 80 and begin in the
    // intro.
    for (int level : {0, 2, 4, 5, 7, 9, 10, 12, 14}) {
        level_start(level, 0);
        EXPECT_EQ(world.hero.x, 80.0f);
        EXPECT_EQ(world.hero.y, 604.0f);
        EXPECT_EQ(world.hero.platform, 0);
        EXPECT_EQ(world.phase, PHASE_INTRO);
    }
}

TEST_F(OutcomeTest, IntroEndsAfter140TicksOrAJumpAfter20) {
    // Twenty jump ticks keep the intro; the jump on the 21st tick ends it.
    level_start(0, 0);
    step(JUMP, 20);
    EXPECT_EQ(world.phase, PHASE_INTRO);
    step(JUMP);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
    level_start(0, 0);
    // Without keys the intro lasts exactly 140 ticks, and the 141st starts play with phase_ticks
    // back at 0.
    step(NO_KEYS, 140);
    EXPECT_EQ(world.phase, PHASE_INTRO);
    step();
    EXPECT_EQ(world.phase, PHASE_PLAYING);
    EXPECT_EQ(world.phase_ticks, 0);
}

// The bonus drops by 100 every 120 playing ticks; the intro costs nothing.
TEST_F(OutcomeTest, BonusClockRunsOnlyWhilePlaying) {
    level_start(0, 0);
    step(NO_KEYS, 140);
    // The 140 intro ticks left the 5000 start bonus untouched.
    EXPECT_EQ(world.bonus, 5000);
    step();  // the intro ends
    stand_hero(0, 30.0f);
    step(NO_KEYS, 119);
    EXPECT_EQ(world.bonus, 5000);
    step();
    EXPECT_EQ(world.bonus, 4900);
    // From 100, one more 120-tick period reaches 0, and an empty bonus costs a life with
    // CAUSE_TIME_UP.
    world.bonus = 100;
    step(NO_KEYS, 120);
    EXPECT_EQ(world.bonus, 0);
    EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
    EXPECT_EQ(world.death_cause, CAUSE_TIME_UP);
}

TEST_F(OutcomeTest, LostLifeRebuildsTheLevelWithAFreshBonus) {
    start_playing(0);
    world.bonus = 1200;
    lose_life(CAUSE_HIT);
    EXPECT_EQ(world.lives, 2);
    // The lost-life pause holds for 160 ticks; the 161st restarts the level with the bonus back at
    // 5000 and the hero at the start.
    step(NO_KEYS, 160);
    EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
    step();
    EXPECT_EQ(world.phase, PHASE_PLAYING);  // no intro after a lost life
    EXPECT_EQ(world.bonus, 5000);
    EXPECT_EQ(world.hero.x, 80.0f);
}

TEST_F(OutcomeTest, LastLifeEndsTheGame) {
    start_playing(0);
    world.lives = 1;
    lose_life(CAUSE_FALL);
    // With no life left, the same 161 ticks lead to game over, which then only counts phase_ticks
    // and never leaves.
    step(NO_KEYS, 161);
    EXPECT_EQ(world.phase, PHASE_GAME_OVER);
    EXPECT_EQ(world.lives, 0);
    const int ticks = world.phase_ticks;
    step(NO_KEYS, 10);
    EXPECT_EQ(world.phase, PHASE_GAME_OVER);
    EXPECT_EQ(world.phase_ticks, ticks + 10);
}

// The rebuild keeps hearts_caught at 4 but zeroes hearts_lost and clears every gift slot.
TEST_F(OutcomeTest, HeartsSurviveALostLifeButLostHeartsAndGiftsDoNot) {
    start_playing(1);
    world.hearts_caught = 4;
    world.hearts_lost = 2;
    world.gifts[0] = Gift{1, GIFT_HEART, 500.0f, 100.0f, 0.0f};
    lose_life(CAUSE_HIT);
    step(NO_KEYS, 161);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
    EXPECT_EQ(world.hearts_caught, 4);
    EXPECT_EQ(world.hearts_lost, 0);
    EXPECT_EQ(world.gifts[0].active, 0);
}

struct HeartsBonusCase {
    int hearts_lost;
    int bonus;
};

class HeartsBonus : public GameTest, public ::testing::WithParamInterface<HeartsBonusCase> {};

// The last needed heart clears the level at once; each heart lost in the water costs 100.
TEST_P(HeartsBonus, FollowsTheHeartsLost) {
    start_playing(1);
    stand_hero(0, 100.0f);
    // One heart short, with a heart gift placed at the hero's feet so the first step catches it.
    world.hearts_caught = world.hearts_needed - 1;
    world.hearts_lost = GetParam().hearts_lost;
    world.gifts[3] = Gift{1, GIFT_HEART, 100.0f, 580.0f, 0.0f};
    const int score = world.score;
    step();
    EXPECT_EQ(world.phase, PHASE_LEVEL_CLEARED);
    EXPECT_EQ(world.bonus, GetParam().bonus);
    // The caught heart itself scores 100 on this tick; the bonus is added on the next one.
    EXPECT_EQ(world.score, score + 100);
    step();
    EXPECT_EQ(world.score, score + 100 + GetParam().bonus);
}

// The bonus is 2000 minus 100 per heart lost, held at 500: 3 lost give 1700, 15 give exactly 500,
// and 40 would go below and stay 500.
INSTANTIATE_TEST_SUITE_P(Lost, HeartsBonus,
                         ::testing::Values(HeartsBonusCase{0, 2000}, HeartsBonusCase{3, 1700},
                                           HeartsBonusCase{15, 500}, HeartsBonusCase{40, 500}));

struct NextLevelCase {
    int cleared;  // level index just cleared
    int lives_before;
    int lives_after;
};

class ExtraLife : public GameTest, public ::testing::WithParamInterface<NextLevelCase> {};

// The cleared pause lasts 300 ticks; the 301st moves to the next level's intro.
TEST_P(ExtraLife, OnlyEnteringLevels6And11) {
    const NextLevelCase c = GetParam();
    start_playing(c.cleared);
    world.lives = c.lives_before;
    world.phase = PHASE_LEVEL_CLEARED;
    world.phase_ticks = 0;
    step(NO_KEYS, 300);
    EXPECT_EQ(world.level, c.cleared);
    step();
    EXPECT_EQ(world.level, c.cleared + 1);
    EXPECT_EQ(world.phase, PHASE_INTRO);
    EXPECT_EQ(world.lives, c.lives_after);
}

// Only entering indexes 5 and 10 adds a life, and never past 5: cases 4→5, 5 stays 5, 3→4, while
// entering 1, 6 or 11 changes nothing.
INSTANTIATE_TEST_SUITE_P(Levels, ExtraLife,
                         ::testing::Values(NextLevelCase{4, 4, 5}, NextLevelCase{4, 5, 5}, NextLevelCase{9, 3, 4},
                                           NextLevelCase{0, 3, 3}, NextLevelCase{5, 4, 4}, NextLevelCase{10, 2, 2}));

// Entering index 5, the first level of world 1, switches to the second world's music.
TEST_F(OutcomeTest, NewWorldChangesTheMusic) {
    start_playing(4);
    world.phase = PHASE_LEVEL_CLEARED;
    world.phase_ticks = 0;
    step(NO_KEYS, 301);
    EXPECT_EQ(world.level, 5);
    EXPECT_EQ(current_music(), MUSIC_WORLD_2);
}

// Clearing the finale wins the game and plays the victory music; the picture becomes due only
// after won_ticks passes 240.
TEST_F(OutcomeTest, FinaleClearedWinsTheGame) {
    start_playing(14);
    world.phase = PHASE_LEVEL_CLEARED;
    world.phase_ticks = 0;
    step(NO_KEYS, 301);
    EXPECT_EQ(world.phase, PHASE_GAME_WON);
    EXPECT_EQ(current_music(), MUSIC_VICTORY);
    step(NO_KEYS, 240);
    EXPECT_EQ(world.won_ticks, 240);
    EXPECT_EQ(game_won_picture_due(), 0);
    step();
    EXPECT_EQ(game_won_picture_due(), 1);
}

TEST_F(OutcomeTest, FishShovelAndTinAreCollected) {
    start_playing(0);
    // The fish scores 300; the shovel scores nothing but arms 540 ticks of shovel.
    stand_hero(1, 225.0f);  // fish at (225, 516)
    const int score = world.score;
    step();
    EXPECT_EQ(world.item_taken[0], 1);
    EXPECT_EQ(world.score, score + 300);
    stand_hero(1, 447.0f);  // shovel at (447, 520)
    step();
    EXPECT_EQ(world.item_taken[3], 1);
    EXPECT_EQ(world.hero.shovel_ticks, 540);
    EXPECT_EQ(world.score, score + 300);
}

// The tin shows after 600 playing ticks at a drawn spot; a hero standing there takes it at once.
TEST_F(OutcomeTest, HerringTinIsTakenOnTheFirstTickItShows) {
    start_playing(1);
    world.invulnerable = 1;
    step(NO_KEYS, 600);
    ASSERT_EQ(world.tin_timer, 0);  // the spot is drawn; the tin shows from the next tick
    const int slot = world.tin_slot;
    const ItemDef& tin = LEVELS[1].items[slot];
    stand_hero(find_landing_platform(tin.x, tin.y - 2.0f, tin.y + 2.0f), tin.x);
    const int score = world.score;
    step();
    // Taking the tin gives 480 herring ticks, 200 points and sets the timer to -700, so the next
    // appearance is 700 ticks away.
    EXPECT_EQ(world.hero.herring_ticks, 480);
    EXPECT_EQ(world.tin_timer, -700);
    EXPECT_EQ(world.score, score + 200);
    EXPECT_EQ(world.item_taken[slot], 0);  // the tin comes back in later cycles
}

TEST_F(OutcomeTest, InvulnerableModeCountsInsteadOfLosing) {
    setenv("FRUE_UDOEDELIG", "1", 1);
    // -1 makes the next start read FRUE_UDOEDELIG again, which turns it into 1.
    world.invulnerable = -1;
    start_playing(0);
    stand_hero(1, 300.0f);
    world.bonus = 700;
    testing::internal::CaptureStderr();
    // A hit leaves the hero where he stands; only the fall sends him back to x 80 with a fresh
    // bonus, lives unchanged.
    lose_life(CAUSE_HIT);  // ignored
    EXPECT_EQ(world.hero.x, 300.0f);
    lose_life(CAUSE_FALL);  // back to the start with a fresh bonus
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(world.invulnerable, 1);
    EXPECT_EQ(world.lives, 3);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
    EXPECT_EQ(world.hero.x, 80.0f);
    EXPECT_EQ(world.hero.platform, 0);
    EXPECT_EQ(world.bonus, 5000);
    // The count is global and may carry over from earlier runs, so only its value modulo 50 is
    // checked, and the exact message only when this test made the first two.
    EXPECT_EQ(world.would_be_losses % 50, 2);
    if (world.would_be_losses == 2) {
        EXPECT_EQ(err, "(bane 1: ville have mistet et liv: 0)\n");  // only the 1st, 51st, ... call speaks
    }
    // Switched off again so later tests really lose lives.
    world.invulnerable = 0;
    unsetenv("FRUE_UDOEDELIG");
}

TEST_F(OutcomeTest, DebugLinesOnStandardError) {
    setenv("FRUE_SNAK", "1", 1);
    start_playing(0);
    world.hero.x = 100.4f;
    world.hero.y = 604.0f;
    world.phase_ticks = 17;
    spawn_hazard(HAZARD_SNOWBALL, 150.0f, 170.0f);
    spawn_hazard(HAZARD_ORCA, 324.0f, 624.0f);
    testing::internal::CaptureStderr();
    lose_life(CAUSE_HIT);
    // The line gives the level number, the cause code, the hero's position rounded (100.4 prints
    // 100), phase_ticks, and each active hazard as its letter and position.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bane 1: Pimbo mistede et liv (0) ved 100,604 efter 17: S150,170 O324,624\n");

    start_playing(0);
    // Reaching this spot clears the level at once and prints the bonus.
    stand_hero(6, 490.0f);  // beside Rovo Lumi
    testing::internal::CaptureStderr();
    step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bane 1 klaret, bonus 5000\n");
    EXPECT_EQ(world.phase, PHASE_LEVEL_CLEARED);
    unsetenv("FRUE_SNAK");
}

TEST_F(OutcomeTest, FrueSlutOpensOnTheClearedFinale) {
    // Even an empty value counts: the start asked for level 3 but opens on the cleared finale with
    // a fresh score and 3 lives, seeded and scored with music as for level 3's world.
    setenv("FRUE_SLUT", "", 1);
    level_start(3, 0);
    unsetenv("FRUE_SLUT");
    EXPECT_EQ(world.level, 14);
    EXPECT_EQ(world.phase, PHASE_LEVEL_CLEARED);
    EXPECT_EQ(world.lives, 3);
    EXPECT_EQ(world.score, 0);
    EXPECT_EQ(world.rng_state, 1975u);
    EXPECT_EQ(current_music(), MUSIC_WORLD_1);
}

}  // namespace

// test_hero.cpp: the hero's walking, jumping, falling, climbing and the deadly drops.
#include <cmath>

#include "game_fixture.h"

namespace {

using HeroTest = GameTest;

TEST_F(HeroTest, JumpRisesAbout42AndLandsOnTheSamePlatform) {
    start_playing(0);
    stand_hero(0, 200.0f);
    step(JUMP);
    EXPECT_EQ(world.hero.airborne, 1);
    float top = world.hero.y;
    for (int i = 0; i < 60 && world.hero.airborne; i++) {
        step();
        top = std::fmin(top, world.hero.y);
    }
    EXPECT_NEAR(604.0f - top, 41.85f, 0.01f);
    EXPECT_EQ(world.hero.airborne, 0);
    EXPECT_EQ(world.hero.platform, 0);
    EXPECT_EQ(world.hero.y, 604.0f);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
}

struct FallCase {
    int level;
    float x;
    float drop;  // from the top of the fall to the floor at 604
    bool kills;
};

class DeadlyDrop : public GameTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(DeadlyDrop, KillsOnlyBeyondTheLevelsLimit) {
    const FallCase c = GetParam();
    start_playing(c.level);
    drop_hero(c.x, 604.0f - c.drop);
    for (int i = 0; i < 60 && world.hero.airborne; i++) step();
    EXPECT_EQ(world.hero.y, 604.0f);
    EXPECT_EQ(world.phase, c.kills ? PHASE_LIFE_LOST : PHASE_PLAYING);
    EXPECT_EQ(world.lives, c.kills ? 2 : 3);
    if (c.kills) {
        EXPECT_EQ(world.death_cause, CAUSE_FALL);
    }
}

// x 930 on layout A and x 15 on level 2 have nothing between the drop and the floor.
INSTANTIATE_TEST_SUITE_P(ClimbAndHearts, DeadlyDrop,
                         ::testing::Values(FallCase{0, 930.0f, 76.0f, false}, FallCase{0, 930.0f, 77.0f, true},
                                           FallCase{1, 15.0f, 150.0f, false}, FallCase{1, 15.0f, 151.0f, true}));

// Walking off the low right end of girder 1 (surface 528 at x 896) starts the fall from the last
// surface the hero stood on, a hair above 528, so the drop to the floor is just over 76 and kills.
TEST_F(HeroTest, WalkingOffTheLowEndOfLayoutAGirder1IsJustTooHigh) {
    start_playing(0);
    stand_hero(1, 880.0f);
    world.hero.vx = 2.3f;
    for (int i = 0; i < 60 && world.phase == PHASE_PLAYING; i++) step(RIGHT);
    EXPECT_GT(world.hero.fall_top_y, 527.9f);
    EXPECT_LT(world.hero.fall_top_y, 528.0f);
    EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
    EXPECT_EQ(world.death_cause, CAUSE_FALL);
}

TEST_F(HeroTest, WalkingIntoAHoleOfLevel11EndsInASplash) {
    start_playing(10);
    stand_hero(0, 290.0f);
    float fall_x = 0.0f;
    for (int i = 0; i < 120 && world.phase == PHASE_PLAYING; i++) {
        step(RIGHT);
        if (world.hero.airborne && fall_x == 0.0f) fall_x = world.hero.x;
    }
    EXPECT_GT(fall_x, 306.0f);
    EXPECT_LT(fall_x, 309.0f);
    EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
    EXPECT_EQ(world.death_cause, CAUSE_SPLASH);
    EXPECT_EQ(world.lives, 2);
    int drops = 0;
    for (const Particle& p : world.particles) drops += p.life > 0.0f && p.kind == PARTICLE_DROP;
    EXPECT_GE(drops, 20);
}

TEST_F(HeroTest, BrokenLaddersAreRefused) {
    start_playing(0);
    stand_hero(0, 680.0f);  // ladder 1 (x 680) of level 1 is broken
    step(UP, 5);
    EXPECT_EQ(world.hero.ladder, -1);
    EXPECT_EQ(world.hero.y, 604.0f);
}

TEST_F(HeroTest, LadderCaughtWithinReachSnapsAndClimbs) {
    start_playing(0);
    stand_hero(0, 371.0f);  // 11 px right of ladder 0 (x 360)
    step(UP);
    EXPECT_EQ(world.hero.ladder, 0);
    EXPECT_EQ(world.hero.x, 360.0f);
    EXPECT_EQ(world.hero.y, 604.0f);  // taking the ladder is the whole tick
    step(UP);
    EXPECT_FLOAT_EQ(world.hero.y, 604.0f - 1.7f);
    step(NO_KEYS, 10);
    EXPECT_FLOAT_EQ(world.hero.y, 604.0f - 1.7f);  // no key: he stays put
    step(UP, 60);
    EXPECT_EQ(world.hero.ladder, -1);  // off at the top, onto girder 1
    EXPECT_EQ(world.hero.platform, 1);
    EXPECT_EQ(world.hero.y, platform_surface_y(1, 360.0f));  // then follows the slope
}

TEST_F(HeroTest, UpWinsOverDownAtTheFootAndOnTheLadder) {
    start_playing(0);
    stand_hero(0, 360.0f);
    const TickInput both{0, 0, 1, 1, 0};
    step(both);
    EXPECT_EQ(world.hero.ladder, 0);
    step(both);
    EXPECT_FLOAT_EQ(world.hero.y, 604.0f - 1.7f);
}

TEST_F(HeroTest, DownAtTheTopTakesTheLadderDown) {
    start_playing(0);
    stand_hero(1, 362.0f);
    step(DOWN);
    EXPECT_EQ(world.hero.ladder, 0);
    step(DOWN);
    EXPECT_GT(world.hero.y, 518.0f);
}

TEST_F(HeroTest, TheShovelBlocksTheJumpUntilItRunsOut) {
    start_playing(0);
    stand_hero(0, 200.0f);
    world.hero.shovel_ticks = 3;
    step(JUMP);
    EXPECT_EQ(world.hero.airborne, 0);
    step();
    step(JUMP);  // the counter reaches 0 this tick: the jump works again
    EXPECT_EQ(world.hero.shovel_ticks, 0);
    EXPECT_EQ(world.hero.airborne, 1);
}

TEST_F(HeroTest, WalksWithInertiaAndStaysInThePlayfield) {
    start_playing(0);
    stand_hero(0, 20.0f);
    step(LEFT);
    EXPECT_FLOAT_EQ(world.hero.vx, -2.3f * 0.14f);
    EXPECT_EQ(world.hero.facing, -1);
    step(LEFT, 40);
    EXPECT_EQ(world.hero.x, 14.0f);
    EXPECT_EQ(world.hero.vx, 0.0f);
    const TickInput both{1, 1, 0, 0, 0};
    stand_hero(0, 200.0f);
    step(both);  // both keys: he goes left but faces right
    EXPECT_EQ(world.hero.facing, 1);
    EXPECT_LT(world.hero.vx, 0.0f);
}

}  // namespace

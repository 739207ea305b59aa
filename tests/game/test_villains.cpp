// test_villains.cpp: the patroller, the chasers of the hearts levels and the bear's grab.
#include <cmath>

#include "game_fixture.h"

namespace {

using VillainTest = GameTest;

Villain& patroller() { return world.villains[VILLAIN_PATROLLER]; }
Villain& chaser() { return world.villains[VILLAIN_CHASER]; }

TEST_F(VillainTest, SetUpPutsEachLevelsVillainsInPlace) {
    level_start(5, 0);
    EXPECT_EQ(world.villains[VILLAIN_THROWER].type, VILLAIN_WALRUS);
    EXPECT_EQ(patroller().active, 1);
    EXPECT_EQ(patroller().x, 448.0f);
    EXPECT_EQ(patroller().y, 436.0f);
    EXPECT_EQ(chaser().active, 0);
    level_start(14, 0);
    EXPECT_EQ(world.villains[VILLAIN_THROWER].type, VILLAIN_BEAR);
    EXPECT_EQ(patroller().y, 352.0f);
    level_start(12, 0);
    EXPECT_EQ(world.villains[VILLAIN_THROWER].type, VILLAIN_OCTOPUS);
    EXPECT_EQ(patroller().active, 0);
    level_start(11, 0);
    EXPECT_EQ(world.villains[VILLAIN_THROWER].active, 0);
    EXPECT_EQ(chaser().type, VILLAIN_ORCA);
    EXPECT_EQ(chaser().x, 330.0f);
    EXPECT_EQ(chaser().y, 634.0f);
    EXPECT_EQ(chaser().platform, -1);
    EXPECT_EQ(chaser().pause_ticks, 240);
    level_start(1, 0);
    EXPECT_EQ(chaser().type, VILLAIN_BEAR);
    EXPECT_EQ(chaser().platform, 5);
}

// The walrus pays 200 for the first jump over it; the latch holds until the level is rebuilt.
TEST_F(VillainTest, PatrollerJumpOverPaysOncePerAttempt) {
    start_playing(5);
    const Villain& w = patroller();
    const int score = world.score;
    for (int round = 0; round < 2; round++) {
        drop_hero(w.x + 0.5f * w.dir * LEVELS[5].speed, w.y - 60.0f);
        world.hero.vy = -2.0f;
        step();
        EXPECT_EQ(world.score, score + 200) << round;
        EXPECT_EQ(w.timer, 60);
    }
    level_setup();
    EXPECT_EQ(w.timer, 0);
}

TEST_F(VillainTest, ShovelKnocksThePatrollerOutAndItComesBackAtTheRight) {
    start_playing(5);
    Villain& w = patroller();
    stand_hero(2, w.x - 20.0f);
    world.hero.facing = 1;
    world.hero.shovel_ticks = 100;
    const int score = world.score;
    step();
    EXPECT_EQ(w.stun_ticks, 600);
    EXPECT_EQ(world.score, score + 800);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
    world.invulnerable = 1;
    step(NO_KEYS, 600);
    EXPECT_EQ(w.stun_ticks, 0);
    EXPECT_EQ(w.x, 896.0f - 50.0f);
    EXPECT_EQ(w.dir, -1);
}

TEST_F(VillainTest, TouchingThePatrollerCostsALife) {
    start_playing(5);
    stand_hero(2, patroller().x + 10.0f);
    step();
    EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
    EXPECT_EQ(world.death_cause, CAUSE_HIT);
}

TEST_F(VillainTest, PatrollerTurnsNearTheEndsAndFollowsTheSlope) {
    start_playing(5);
    world.invulnerable = 1;
    stand_hero(0, 100.0f);
    Villain& w = patroller();
    float min_x = w.x;
    float max_x = w.x;
    for (int i = 0; i < 20000; i++) {  // it also turns at random, once in 400 ticks
        step();
        min_x = std::fmin(min_x, w.x);
        max_x = std::fmax(max_x, w.x);
        ASSERT_EQ(w.y, platform_surface_y(2, w.x));
    }
    EXPECT_GE(min_x, 40.0f - LEVELS[5].speed);  // girder 2 runs from 0 to 896
    EXPECT_LT(min_x, 60.0f);
    EXPECT_LE(max_x, 856.0f + LEVELS[5].speed);
    EXPECT_GT(max_x, 836.0f);
}

// A walrus chaser climbs ladders down, floor by floor, to the hero on the bottom floor.
TEST_F(VillainTest, WalrusChaserFindsItsWayDownToTheHero) {
    start_playing(6);
    world.invulnerable = 1;  // its touch would end the run
    bool climbed = false;
    int i = 0;
    for (; i < 4000 && chaser().y != 604.0f; i++) {
        stand_hero(0, 100.0f);
        step();
        climbed |= chaser().ladder >= 0;
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(chaser().y, 604.0f);
}

struct GrabCase {
    float hero_y;  // the hero's feet; the bear stands at 348 on level 2
    bool caught;
};

class BearGrab : public GameTest, public ::testing::WithParamInterface<GrabCase> {};

// The grab catches while 44 down to 14 ticks of it are left, and only a hero whose feet are more
// than 20 and less than 108 px below the bear's: one jumping up from the floor at 476, not one
// standing on it (128 below) nor one on the floor at 604.
TEST_P(BearGrab, CatchesOnlyWithinItsWindow) {
    const GrabCase c = GetParam();
    start_playing(1);
    Villain& bear = chaser();
    bear.pause_ticks = 0;
    bear.grab_ticks = 56;
    bear.grab_side = 1;
    const float x = bear.x + 16.0f;
    for (int i = 0; i < 200 && bear.grab_ticks > 0 && world.phase == PHASE_PLAYING; i++) {
        if (c.hero_y == 476.0f) {
            stand_hero(3, x);
        } else if (c.hero_y == 604.0f) {
            stand_hero(1, x);
        } else {
            drop_hero(x, c.hero_y);  // held mid-jump
        }
        step();
    }
    if (c.caught) {
        EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
        EXPECT_EQ(world.death_cause, CAUSE_GRABBED);
        EXPECT_EQ(bear.grab_ticks, 43);
    } else {
        EXPECT_EQ(world.phase, PHASE_PLAYING);
        EXPECT_EQ(bear.grab_ticks, 0);
        EXPECT_GE(bear.timer, 60);  // no throw straight after a grab
    }
}

INSTANTIATE_TEST_SUITE_P(HeroHeights, BearGrab,
                         ::testing::Values(GrabCase{440.0f, true}, GrabCase{476.0f, false}, GrabCase{604.0f, false}));

TEST_F(VillainTest, HerringKnocksTheBearOutAndItReturnsOnTheSecondHighestFloor) {
    start_playing(1);
    Villain& bear = chaser();
    bear.grab_ticks = 30;
    stand_hero(3, bear.x + 16.0f);
    world.hero.herring_ticks = 480;
    step(NO_KEYS, 10);
    EXPECT_EQ(world.phase, PHASE_PLAYING);  // the herring power breaks the grab
    stand_hero(5, bear.x);
    const int score = world.score;
    step();
    EXPECT_EQ(bear.stun_ticks, 360);
    EXPECT_EQ(world.score, score + 1000);
    stand_hero(0, 100.0f);
    step(NO_KEYS, 360);
    EXPECT_EQ(bear.stun_ticks, 0);
    EXPECT_EQ(bear.x, 860.0f);
    EXPECT_EQ(bear.y, 220.0f);
    EXPECT_EQ(bear.platform, 6);
}

TEST_F(VillainTest, BearThrowsOnItsFirstHuntingTick) {
    start_playing(1);
    stand_hero(0, 100.0f);
    step(NO_KEYS, 240);
    EXPECT_EQ(active_hazards(HAZARD_SNOWBALL), 0);
    step();
    ASSERT_EQ(active_hazards(HAZARD_SNOWBALL), 1);
    EXPECT_EQ(world.hazards[0].scored, 1);  // no ladders, no jump-over points on its own floor
    EXPECT_EQ(world.hazards[0].platform, 5);
    EXPECT_GE(chaser().timer, 2 * 145 - 1);
}

// The orca leaps as soon as its first pause is over, from the hole nearest the hero, aimed at him.
TEST_F(VillainTest, OrcaChaserLeapsAfterItsPause) {
    start_playing(11);
    stand_hero(0, 150.0f);
    step(NO_KEYS, 240);
    EXPECT_EQ(active_hazards(HAZARD_ORCA), 0);
    step();
    ASSERT_EQ(active_hazards(HAZARD_ORCA), 1);
    const Hazard& o = world.hazards[0];
    EXPECT_EQ(chaser().dir, 0);
    EXPECT_EQ(o.x, 324.0f);
    EXPECT_EQ(o.y, 624.0f);
    EXPECT_EQ(o.vx, -0.8f);  // clamped
    EXPECT_FLOAT_EQ(o.vy, -0.4f - std::sqrt(0.44f * 60.0f));
}

// While the hero is up at y 304 or higher the orca's clock comes round to 65 instead of leaping.
TEST_F(VillainTest, OrcaChaserWaitsWhileTheHeroIsHigh) {
    start_playing(11);
    stand_hero(6, 100.0f);  // the floor at 220
    for (int i = 0; i < 400; i++) {
        step();
        ASSERT_EQ(active_hazards(HAZARD_ORCA), 0) << i;
        ASSERT_LE(chaser().timer, 65);
    }
    stand_hero(0, 150.0f);
    for (int i = 0; i < 66 && active_hazards(HAZARD_ORCA) == 0; i++) step();
    EXPECT_EQ(active_hazards(HAZARD_ORCA), 1);
}

}  // namespace

// test_hazards.cpp: rolling hazards, icicles, orcas, the shared spawning rules and the hero's
// meetings with hazards.
#include <cmath>
#include <cstring>

#include "game_fixture.h"

namespace {

using HazardTest = GameTest;

TEST_F(HazardTest, FirstSnowballOfLevel1LeavesTheBearOnThe60thPlayingTick) {
    start_playing(0);
    step(NO_KEYS, 59);
    EXPECT_EQ(active_hazards(HAZARD_SNOWBALL), 0);
    step();
    const Hazard& s = world.hazards[0];
    ASSERT_TRUE(s.active);
    EXPECT_EQ(s.kind, HAZARD_SNOWBALL);
    EXPECT_EQ(s.x, 150.0f);
    EXPECT_EQ(s.y, 170.0f);
    EXPECT_EQ(s.vx, 1.5f);
    EXPECT_EQ(s.platform, 5);
    EXPECT_EQ(world.villains[VILLAIN_THROWER].timer, 39);  // 40, and the pose already counts down
    step();
    EXPECT_GT(world.hazards[0].x, 150.0f);  // rolling right along the top girder
    EXPECT_EQ(world.hazards[0].y, 171.0f);  // resting on it: surface 184 minus radius 13
}

// The walrus of world 1 throws ice cubes 1.35 times as fast as the level speed; on the floor every
// rolling hazard rolls at exactly the level speed, away from the middle.
TEST_F(HazardTest, IceCubeSpeedsOffTheThrowerAndOnTheFloor) {
    start_playing(5);
    world.invulnerable = 1;  // the hero must not end the run
    step(NO_KEYS, 60);
    const Hazard& cube = world.hazards[0];
    ASSERT_TRUE(cube.active);
    EXPECT_EQ(cube.kind, HAZARD_ICE_CUBE);
    EXPECT_EQ(cube.vx, LEVELS[5].speed * 1.35f);
    bool reached_floor = false;
    for (int i = 0; i < 3000 && !reached_floor; i++) {
        step();
        for (const Hazard& h : world.hazards) {
            if (!h.active || h.kind != HAZARD_ICE_CUBE || h.platform != 0 || h.vy != 0.0f) continue;
            reached_floor = true;
            EXPECT_EQ(std::fabs(h.vx), LEVELS[5].speed);
            EXPECT_EQ(h.vx < 0.0f, h.x < 480.0f);
        }
    }
    EXPECT_TRUE(reached_floor);
}

TEST_F(HazardTest, FullParticlePoolStillConsumesThreeDrawsPerDrop) {
    start_playing(0);
    for (Particle& p : world.particles) p = Particle{1, 2, 0, 0, 1000, 1000, PARTICLE_SHARD};
    const uint32_t before = world.rng_state;
    splash_burst(5, 100.0f, 600.0f);
    uint32_t expected = before;
    for (int i = 0; i < 15; i++) expected = expected * 1103515245u + 12345u;
    EXPECT_EQ(world.rng_state, expected);
    for (const Particle& p : world.particles) EXPECT_EQ(p.kind, PARTICLE_SHARD);
}

TEST_F(HazardTest, SpawnTakesTheFirstFreeSlotAndFailsWhenFull) {
    start_playing(0);
    clear_hazards();
    for (int i = 0; i < MAX_HAZARDS; i++) ASSERT_EQ(spawn_hazard(HAZARD_ICICLE, 1, 2), &world.hazards[i]);
    EXPECT_EQ(spawn_hazard(HAZARD_ICICLE, 1, 2), nullptr);
    world.hazards[7].active = 0;
    Hazard* h = spawn_hazard(HAZARD_SNOWBALL, 5, 6);
    ASSERT_EQ(h, &world.hazards[7]);
    EXPECT_EQ(h->platform, -1);
    EXPECT_EQ(h->ladder, -1);
}

// About 28 in 100 snowballs passing the top of a ladder roll down it; one that was jumped over never.
TEST_F(HazardTest, SnowballsTakeLaddersByChanceUnlessJumpedOver) {
    start_playing(0);
    world.invulnerable = 1;
    for (int scored = 0; scored < 2; scored++) {
        int taken = 0;
        for (int trial = 0; trial < 400; trial++) {
            clear_hazards();
            Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 419.0f, 171.0f);  // just left of ladder 8 (x 420)
            s->platform = 5;
            s->vx = 1.5f;
            s->scored = scored;
            step();
            taken += s->ladder == 8;
            if (s->ladder == 8) {
                EXPECT_EQ(s->x, 420.0f);
                EXPECT_EQ(s->vx, 0.0f);
            }
        }
        if (scored) {
            EXPECT_EQ(taken, 0);
        } else {
            EXPECT_GT(taken, 400 * 20 / 100);
            EXPECT_LT(taken, 400 * 36 / 100);
        }
    }
}

// Down the ladder at 1.6 px a tick, then off at its foot onto girder 4, rolling downhill.
TEST_F(HazardTest, SnowballLeavesALadderAtItsFoot) {
    start_playing(0);
    world.invulnerable = 1;
    clear_hazards();
    Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 420.0f, 171.0f);
    s->ladder = 8;  // 420: 184-270
    step();
    EXPECT_FLOAT_EQ(s->y, 172.6f);
    for (int i = 0; i < 100 && s->ladder >= 0; i++) step();
    EXPECT_EQ(s->ladder, -1);
    EXPECT_EQ(s->platform, 4);            // (64,276)-(960,260) slopes down to the left
    EXPECT_EQ(s->vx, -1.5f);
}

TEST_F(HazardTest, RollingIntoAHoleSplashesAway) {
    start_playing(10);
    clear_hazards();
    Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 290.0f, 591.0f);
    s->platform = 0;
    s->vx = 2.0f;
    stand_hero(0, 900.0f);
    for (int i = 0; i < 60 && s->active; i++) step();
    EXPECT_FALSE(s->active);
    EXPECT_GT(s->x, 306.0f);
    EXPECT_LT(s->x, 348.0f);
}

// An ice cube falling fast onto a girder bounces once; the latch clears when it settles.
TEST_F(HazardTest, IceCubeBouncesOncePerFall) {
    start_playing(5);
    clear_hazards();
    world.throw_timer = 10000;
    stand_hero(0, 900.0f);
    Hazard* c = spawn_hazard(HAZARD_ICE_CUBE, 300.0f, 300.0f);  // falls onto girder 3 (~356 at x 300)
    c->vx = 1.0f;
    int bounces = 0;
    for (int i = 0; i < 200 && c->platform < 0; i++) {
        const float vy = c->vy;
        step();
        bounces += vy > 0.0f && c->vy < 0.0f;
    }
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(c->platform, 3);
    EXPECT_EQ(c->hang_ticks, 0);
    EXPECT_EQ(c->vy, 0.0f);
}

TEST_F(HazardTest, HangingIcicleIsHarmlessUntilItDrops) {
    start_playing(0);
    stand_hero(0, 200.0f);
    Hazard* ice = spawn_hazard(HAZARD_ICICLE, 200.0f, 604.0f - 24.0f - 5.0f);
    ice->hang_ticks = 50;
    step(NO_KEYS, 49);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
    EXPECT_EQ(ice->hang_ticks, 1);
    step();  // the hang time runs out: from now on it counts as falling
    EXPECT_EQ(ice->hang_ticks, 0);
    EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
    EXPECT_EQ(world.death_cause, CAUSE_HIT);
}

struct ShovelCase {
    int facing;
    bool smashed;
};

class ShovelSmash : public GameTest, public ::testing::WithParamInterface<ShovelCase> {};

// A snowball 20 px right of the hero is smashed only when he faces it; otherwise it hits him.
TEST_P(ShovelSmash, OnlyInFront) {
    start_playing(0);
    clear_hazards();
    stand_hero(0, 200.0f);
    world.hero.facing = GetParam().facing;
    world.hero.shovel_ticks = 100;
    Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 220.0f, 591.0f);
    s->platform = 0;
    const int score = world.score;
    step();
    if (GetParam().smashed) {
        EXPECT_FALSE(s->active);
        EXPECT_EQ(world.score, score + 300);
        EXPECT_EQ(world.popups[0].points, 300);
        EXPECT_EQ(world.phase, PHASE_PLAYING);
    } else {
        EXPECT_EQ(world.phase, PHASE_LIFE_LOST);
        EXPECT_EQ(world.score, score);
    }
}

INSTANTIATE_TEST_SUITE_P(Facing, ShovelSmash, ::testing::Values(ShovelCase{1, true}, ShovelCase{-1, false}));

TEST_F(HazardTest, TwoHazardsAtOnceCostOneLife) {
    start_playing(0);
    clear_hazards();
    stand_hero(0, 200.0f);
    for (int i = 0; i < 2; i++) {
        Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 205.0f, 591.0f);
        s->platform = 0;
    }
    step();
    EXPECT_EQ(world.lives, 2);
    lose_life(CAUSE_HIT);  // a second accident in the same pause changes nothing
    EXPECT_EQ(world.lives, 2);
    EXPECT_EQ(world.death_cause, CAUSE_HIT);
}

TEST_F(HazardTest, JumpingOverASnowballScoresOnce) {
    start_playing(0);
    clear_hazards();
    drop_hero(150.0f, 545.0f);
    world.hero.vy = -3.0f;  // still rising
    Hazard* s = spawn_hazard(HAZARD_SNOWBALL, 150.0f, 591.0f);
    s->platform = 0;
    const int score = world.score;
    step();
    EXPECT_EQ(s->scored, 1);
    EXPECT_EQ(world.score, score + 100);
    step();
    EXPECT_EQ(world.score, score + 100);
}

TEST_F(HazardTest, HerringPunchesAnOrcaBack) {
    start_playing(10);
    clear_hazards();
    stand_hero(0, 200.0f);
    world.hero.herring_ticks = 100;
    Hazard* o = spawn_hazard(HAZARD_ORCA, 210.0f, 570.0f);
    o->vx = 0.0f;
    o->vy = -1.0f;
    const int score = world.score;
    step();
    ASSERT_TRUE(o->active);
    EXPECT_EQ(o->vy, -3.0f);
    EXPECT_EQ(world.score, score + 500);
    EXPECT_EQ(world.phase, PHASE_PLAYING);
}

// On level 11 the orca clock picks a hole at 60, bubbles every 6 ticks and leaps when it runs out.
TEST_F(HazardTest, ClimbLevelOrcaLeapsFromItsHole) {
    start_playing(10);
    world.invulnerable = 1;
    stand_hero(0, 100.0f);
    step(NO_KEYS, 90);  // 150 -> 60
    EXPECT_EQ(world.orca_timer, 60);
    step();
    EXPECT_EQ(world.orca_timer, 59);
    const int hole = world.orca_opening;
    step(NO_KEYS, 58);
    EXPECT_EQ(world.orca_timer, 1);
    EXPECT_EQ(active_hazards(HAZARD_ORCA), 0);
    step();
    ASSERT_EQ(active_hazards(HAZARD_ORCA), 1);
    for (const Hazard& h : world.hazards) {
        if (!h.active || h.kind != HAZARD_ORCA) continue;
        EXPECT_EQ(h.x, hole == 0 ? 324.0f : 644.0f);
        EXPECT_EQ(h.y, 624.0f);
        EXPECT_LT(h.vx, 0.0f);  // the hero is left of both holes
        EXPECT_LT(h.vy, -5.4f);
    }
    EXPECT_GE(world.orca_timer, 240 - 50);
}

}  // namespace

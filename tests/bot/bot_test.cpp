// bot_test.cpp: the autopilot's rules on hand-built worlds: the phase gate, the ladder snap, the
// jump cooldowns, the hearts-level climbing direction and the debugging lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bot/bot.h"

namespace {

// A small climb level: a flat floor, a sloping girder above it, a usable and a broken ladder.
LevelDef make_climb_level() {
    LevelDef def{};
    def.kind = LEVEL_CLIMB;
    def.world = 0;
    def.platform_count = 3;
    def.platforms[0] = {0, 604, 960, 604};
    def.platforms[1] = {0, 512, 896, 528};
    def.platforms[2] = {380, 104, 600, 104};
    def.ladder_count = 3;
    def.ladders[0] = {360, 518, 604, 0};
    def.ladders[1] = {250, 516, 604, 1};  // broken: nearer to the start, but never chosen
    def.ladders[2] = {600, 520, 604, 0};
    def.lumi = {490, 104};
    return def;
}

// A small hearts level: two floor halves with a gap, a storey above, two ladders between them.
LevelDef make_hearts_level() {
    LevelDef def{};
    def.kind = LEVEL_HEARTS;
    def.world = 0;
    def.platform_count = 4;
    def.platforms[0] = {0, 604, 448, 604};
    def.platforms[1] = {496, 604, 960, 604};
    def.platforms[2] = {30, 476, 930, 476};
    def.platforms[3] = {150, 104, 810, 104};
    def.ladder_count = 2;
    def.ladders[0] = {140, 476, 604, 0};
    def.ladders[1] = {586, 476, 604, 0};
    def.opening_count = 1;
    def.openings[0] = {448, 496};
    def.lumi = {480, 104};
    return def;
}

class BotTest : public ::testing::Test {
protected:
    LevelDef climb = make_climb_level();
    LevelDef hearts = make_hearts_level();

    void SetUp() override {
        world = World{};
        bot_state = BotState{};
        use_level(&climb);
        world.phase = PHASE_PLAYING;
        world.phase_ticks = 100;
        world.lives = 3;
        stand(0, 80.0f, 604.0f);
    }

    void use_level(const LevelDef* def) {
        world.level_def = def;
        world.hero.ladder = -1;
        for (Villain& v : world.villains) v = Villain{};
    }

    void stand(int platform, float x, float y) {
        world.hero.platform = platform;
        world.hero.ladder = -1;
        world.hero.airborne = 0;
        world.hero.x = x;
        world.hero.y = y;
        world.hero.facing = 1;
    }

    void climb_ladder(int ladder, float y) {
        world.hero.platform = -1;
        world.hero.ladder = ladder;
        world.hero.x = world.level_def->ladders[ladder].x;
        world.hero.y = y;
    }

    Hazard& add_hazard(int slot, int kind, float x, float y, float vx, int ladder = -1) {
        Hazard& h = world.hazards[slot];
        h = Hazard{};
        h.active = 1;
        h.kind = kind;
        h.platform = -1;
        h.ladder = ladder;
        h.x = x;
        h.y = y;
        h.vx = vx;
        return h;
    }

    // Fills the record with what a script might have held: the bot must overwrite all of it.
    static TickInput scripted() { return TickInput{1, 1, 1, 1, 1}; }

    TickInput step() {
        TickInput in = scripted();
        bot_step(&in);
        return in;
    }
};

bool same(const TickInput& a, const TickInput& b) {
    return a.left == b.left && a.right == b.right && a.up == b.up && a.down == b.down &&
           a.jump == b.jump;
}

const TickInput NOTHING = {0, 0, 0, 0, 0};
const TickInput JUMP = {0, 0, 0, 0, 1};
const TickInput LEFT = {1, 0, 0, 0, 0};
const TickInput RIGHT = {0, 1, 0, 0, 0};
const TickInput UP = {0, 0, 1, 0, 0};
const TickInput DOWN = {0, 0, 0, 1, 0};

// ---- Rule A ------------------------------------------------------------------------------------

TEST_F(BotTest, IntroWaitsThirtyOneTicksThenJumpsEveryTick) {
    world.phase = PHASE_INTRO;
    for (int t = 0; t < 40; t++) {
        world.phase_ticks = t;
        EXPECT_TRUE(same(step(), t >= 31 ? JUMP : NOTHING)) << "phase_ticks " << t;
    }
}

TEST_F(BotTest, OtherPhasesPressNothingAndKeepTheCooldown) {
    for (int phase : {PHASE_LIFE_LOST, PHASE_LEVEL_CLEARED, PHASE_GAME_OVER, PHASE_GAME_WON}) {
        world.phase = phase;
        bot_state.jump_cooldown = 12;
        for (int t : {0, 31, 200}) {
            world.phase_ticks = t;
            EXPECT_TRUE(same(step(), NOTHING)) << "phase " << phase << " tick " << t;
        }
        EXPECT_EQ(bot_state.jump_cooldown, 12) << "phase " << phase;
    }
}

TEST_F(BotTest, AirborneHeroKeepsPressingTowardFacingWhateverThreatens) {
    world.hero.airborne = 1;
    world.hero.platform = -1;
    world.hero.y = 560.0f;
    add_hazard(0, HAZARD_SNOWBALL, 90.0f, 591.0f, -2.0f);
    add_hazard(1, HAZARD_ICICLE, 80.0f, 300.0f, 0.0f);
    world.hero.facing = 1;
    EXPECT_TRUE(same(step(), RIGHT));
    world.hero.facing = -1;
    EXPECT_TRUE(same(step(), LEFT));
}

// ---- Rule D: climb levels ------------------------------------------------------------------------

TEST(NearestUpLadder, SkipsBrokenLaddersAndFollowsTheSlopeBeyondThePlatformEnd) {
    LevelDef def = make_climb_level();
    world = World{};
    world.level_def = &def;
    world.hero.platform = 0;
    EXPECT_EQ(nearest_up_ladder(80.0f), 0);   // 250 is nearer but broken
    EXPECT_EQ(nearest_up_ladder(560.0f), 2);
    EXPECT_EQ(nearest_up_ladder(480.0f), 0);  // equal distance to 360 and 600: lower index
    // From the sloping girder (512 at x 0 to 528 at x 896) the line extended to x 960 is at 529.1:
    // a ladder standing there, bottom 532, is within 6.
    def.ladders[1] = {960, 300, 532, 0};
    world.hero.platform = 1;
    EXPECT_EQ(nearest_up_ladder(100.0f), 1);
    def.ladders[1] = {960, 300, 536, 0};  // 6.9 below the line: no candidate at all
    EXPECT_EQ(nearest_up_ladder(100.0f), -1);
}

TEST_F(BotTest, LevelWithLumiWalksToHerAndStopsWithinFourPixels) {
    stand(2, 400.0f, 104.0f);
    EXPECT_TRUE(same(step(), RIGHT));
    world.hero.x = 485.0f;
    EXPECT_TRUE(same(step(), RIGHT));
    world.hero.x = 486.5f;
    EXPECT_TRUE(same(step(), NOTHING));
    world.hero.x = 493.9f;
    EXPECT_TRUE(same(step(), NOTHING));
    world.hero.x = 560.0f;
    EXPECT_TRUE(same(step(), LEFT));
}

TEST_F(BotTest, SnapsOntoTheLadderInTheTickItPressesUp) {
    world.hero.x = 354.5f;
    EXPECT_TRUE(same(step(), UP));
    EXPECT_EQ(world.hero.x, 360.0f);
}

TEST_F(BotTest, WalksTowardTheLadderUntilWithinSixPixels) {
    world.hero.x = 353.9f;
    EXPECT_TRUE(same(step(), RIGHT));
    EXPECT_EQ(world.hero.x, 353.9f);
}

TEST_F(BotTest, StepsAsideFromAHazardComingDownALadderOntoTheHero) {
    world.hero.x = 358.0f;
    add_hazard(3, HAZARD_ICE_CUBE, 360.0f, 540.0f, 0.0f, /*ladder=*/0);
    EXPECT_TRUE(same(step(), LEFT));  // the ladder stands right of the hero
    world.hero.x = 362.0f;
    EXPECT_TRUE(same(step(), RIGHT));
    world.hazards[3].ladder = 2;  // rolling down the other ladder, 240 px away: climb on
    world.hero.x = 358.0f;
    EXPECT_TRUE(same(step(), UP));
}

TEST_F(BotTest, WaitsBelowALadderThatCarriesAHazard) {
    // The foot 6 px below the floor still leads up, but is too far for the step-aside rule.
    climb.ladders[0] = {360, 420, 610, 0};
    stand(0, 358.0f, 604.0f);
    add_hazard(3, HAZARD_ICE_CUBE, 360.0f, 460.0f, 0.0f, /*ladder=*/0);
    EXPECT_TRUE(same(step(), NOTHING));
    EXPECT_EQ(world.hero.x, 358.0f);
}

TEST_F(BotTest, ClimbLevelHazardJumpBlocksTheNextForThirtyTicks) {
    world.hero.x = 300.0f;
    world.hero.vx = 1.0f;
    // A snowball rolling left at the hero, 40 px away: closing speed 3, reach 7 x 3 + 27 = 48.
    add_hazard(0, HAZARD_SNOWBALL, 340.0f, 591.0f, -2.0f);
    TickInput first = step();
    EXPECT_TRUE(same(first, (TickInput{0, 1, 0, 0, 1})));
    EXPECT_EQ(bot_state.jump_cooldown, 30);
    int jumps = 0;
    for (int t = 1; t <= 30; t++) {
        if (step().jump != 0) {
            jumps++;
            EXPECT_EQ(t, 30) << "a hazard jump came before the cooldown ran out";
        }
    }
    EXPECT_EQ(jumps, 1);  // the 30th tick after sees the cooldown reach 0 and jumps again
}

TEST_F(BotTest, HazardOutOfReachOrMovingAwayIsNotJumped) {
    world.hero.x = 300.0f;
    world.hero.vx = 1.0f;
    add_hazard(0, HAZARD_SNOWBALL, 349.0f, 591.0f, -2.0f);  // 49 px: beyond the reach of 48
    EXPECT_EQ(step().jump, 0);
    world.hazards[0].x = 340.0f;
    world.hazards[0].vx = 2.0f;  // rolling away faster than the hero walks
    EXPECT_EQ(step().jump, 0);
    world.hazards[0].vx = -2.0f;
    world.hazards[0].ladder = 1;  // on a ladder: not a free hazard
    EXPECT_EQ(step().jump, 0);
}

TEST_F(BotTest, FloorOpeningJumpIgnoresAndKeepsTheCooldown) {
    climb.opening_count = 1;
    climb.openings[0] = {300, 348};
    climb.ladders[0] = {800, 518, 604, 0};
    climb.ladders[2] = {820, 520, 604, 0};
    world.hero.x = 292.0f;
    world.hero.vx = 2.2f;
    bot_state.jump_cooldown = 20;
    EXPECT_TRUE(same(step(), (TickInput{0, 1, 0, 0, 1})));
    EXPECT_EQ(bot_state.jump_cooldown, 19);
    world.hero.x = 287.0f;  // 13 px before the edge: not yet
    EXPECT_TRUE(same(step(), RIGHT));
}

TEST_F(BotTest, IcicleOverheadSendsTheHeroTowardTheNearerSide) {
    world.hero.x = 500.0f;
    climb.ladders[0] = {100, 518, 604, 0};  // keep the ladders out of the way
    climb.ladders[2] = {120, 520, 604, 0};
    add_hazard(5, HAZARD_ICICLE, 510.0f, 200.0f, 0.0f);
    EXPECT_TRUE(same(step(), RIGHT));
    world.hero.x = 470.0f;
    world.hazards[5].x = 460.0f;
    EXPECT_TRUE(same(step(), LEFT));
}

// ---- Rule B: ladders -----------------------------------------------------------------------------

TEST_F(BotTest, ClimbLevelLadderGoesDownWhileAHazardIsAboveOnIt) {
    climb_ladder(0, 560.0f);
    EXPECT_TRUE(same(step(), UP));
    add_hazard(2, HAZARD_SNOWBALL, 360.0f, 530.0f, 0.0f, /*ladder=*/0);
    EXPECT_TRUE(same(step(), DOWN));
    world.hazards[2].y = 580.0f;  // below the hero now: climb on
    EXPECT_TRUE(same(step(), UP));
}

TEST_F(BotTest, NearTheTopARollingHazardMakesTheHeroBackDownOrWait) {
    // Top of ladder 0 is 518; a snowball on the girder above rolls toward the ladder.
    add_hazard(0, HAZARD_SNOWBALL, 420.0f, 505.0f, -2.0f);
    climb_ladder(0, 550.0f);
    EXPECT_TRUE(same(step(), DOWN));    // y < 518 + 40
    climb_ladder(0, 561.0f);
    EXPECT_TRUE(same(step(), NOTHING));  // between 40 and 46 below the top: wait
    climb_ladder(0, 564.0f);
    EXPECT_TRUE(same(step(), UP));      // far enough down to ignore it
}

TEST_F(BotTest, HeartsLadderDirectionCarriesOverToTheNextLadder) {
    use_level(&hearts);
    climb_ladder(0, 604.0f);  // at the bottom: choose up
    EXPECT_TRUE(same(step(), UP));
    EXPECT_EQ(bot_state.ladder_dir, -1);
    climb_ladder(0, 476.5f);  // at the top: choose down
    EXPECT_TRUE(same(step(), DOWN));
    EXPECT_EQ(bot_state.ladder_dir, 1);
    // The next ladder, entered in its upper half away from both ends, keeps going down ...
    climb_ladder(1, 510.0f);
    EXPECT_TRUE(same(step(), DOWN));
    // ... and the lower half too, until the bottom turns it.
    climb_ladder(1, 590.0f);
    EXPECT_TRUE(same(step(), DOWN));
    climb_ladder(1, 603.0f);
    EXPECT_TRUE(same(step(), UP));
    EXPECT_EQ(bot_state.ladder_dir, -1);
}

TEST_F(BotTest, HeartsLadderDirectionIsChosenByHalfWhenUnset) {
    use_level(&hearts);
    climb_ladder(1, 530.0f);  // mid is 540: upper half goes down
    EXPECT_TRUE(same(step(), DOWN));
    bot_state.ladder_dir = 0;
    climb_ladder(1, 550.0f);
    EXPECT_TRUE(same(step(), UP));
}

// ---- Rule E: hearts levels -----------------------------------------------------------------------

TEST_F(BotTest, HeartsLevelHazardJumpBlocksTheNextForFortyTicks) {
    use_level(&hearts);
    stand(0, 200.0f, 604.0f);
    add_hazard(0, HAZARD_SNOWBALL, 240.0f, 590.0f, -1.5f);
    TickInput first = step();
    EXPECT_EQ(first.jump, 1);
    EXPECT_EQ(bot_state.jump_cooldown, 40);
    for (int t = 1; t < 40; t++) EXPECT_EQ(step().jump, 0) << "tick " << t;
    EXPECT_EQ(step().jump, 1);
}

TEST_F(BotTest, HeartsLevelRunsUnderTheLowestReachableGift) {
    use_level(&hearts);
    stand(2, 300.0f, 476.0f);
    Gift& high = world.gifts[0];
    high = Gift{1, GIFT_HEART, 200.0f, 150.0f, 0.0f};
    Gift& low = world.gifts[3];
    low = Gift{1, GIFT_FISH, 700.0f, 300.0f, 0.0f};
    EXPECT_TRUE(same(step(), RIGHT));
    world.hero.x = 696.0f;
    EXPECT_TRUE(same(step(), NOTHING));  // within 5 px of it
}

TEST_F(BotTest, OrcaChaserBeforeItsFirstLeapDoesNotCountAsAnOpening) {
    hearts.world = 2;
    use_level(&hearts);
    Villain& orca = world.villains[VILLAIN_CHASER];
    orca.active = 1;
    orca.type = VILLAIN_ORCA;
    orca.dir = -1;
    orca.timer = 10;
    stand(0, 420.0f, 604.0f);
    // Without an opening to flee from, the bot walks to the middle of its floor half (224).
    EXPECT_TRUE(same(step(), LEFT));
    orca.dir = 0;  // leaping from the opening 448-496 (centre 472): flee to the far end, x1 + 16
    world.hero.x = 300.0f;
    EXPECT_TRUE(same(step(), LEFT));
    world.hero.x = 14.0f;
    EXPECT_TRUE(same(step(), RIGHT));
}

TEST_F(BotTest, GapWithANeighbourIsJumpedAfterARunUp) {
    use_level(&hearts);
    // A gift over the right floor half: the bot must cross the gap 448-496.
    world.gifts[0] = Gift{1, GIFT_HEART, 700.0f, 300.0f, 0.0f};
    stand(0, 430.0f, 604.0f);
    world.hero.vx = 0.5f;  // too slow near the edge: back off for a run-up
    EXPECT_TRUE(same(step(), LEFT));
    EXPECT_TRUE(bot_state.runup_latch);
    world.hero.x = 410.0f;
    world.hero.vx = -2.0f;
    EXPECT_TRUE(same(step(), LEFT));  // latched, 38 px from the edge: keep backing off
    world.hero.x = 397.0f;
    EXPECT_TRUE(same(step(), RIGHT));  // 51 px: the latch clears and the run starts
    EXPECT_FALSE(bot_state.runup_latch);
    world.hero.x = 440.0f;
    world.hero.vx = 2.2f;
    bot_state.jump_cooldown = 15;
    EXPECT_TRUE(same(step(), (TickInput{0, 1, 0, 0, 1})));
    EXPECT_EQ(bot_state.jump_cooldown, 14);
}

// ---- Debugging lines -----------------------------------------------------------------------------

TEST_F(BotTest, BotSnakListsHeroAndActiveGiftsEverySixtyTicksOnTheGround) {
    use_level(&hearts);
    stand(0, 200.4f, 604.0f);
    world.gifts[1] = Gift{1, GIFT_HEART, 300.0f, 150.6f, 0.0f};
    world.gifts[2] = Gift{0, GIFT_HEART, 10.0f, 10.0f, 0.0f};
    world.gifts[4] = Gift{1, GIFT_FISH, 640.0f, 90.0f, 0.0f};
    setenv("BOT_SNAK", "1", 1);
    world.phase_ticks = 120;
    testing::internal::CaptureStderr();
    step();
    world.phase_ticks = 121;
    step();
    world.phase_ticks = 180;
    climb_ladder(0, 550.0f);  // on a ladder: rule E is not reached
    step();
    std::string text = testing::internal::GetCapturedStderr();
    unsetenv("BOT_SNAK");
    EXPECT_EQ(text, "t120 pimbo 200,604 plat 0 h300,151 h640,90\n");
}

TEST_F(BotTest, BotSnak2ReportsTheOrcaChaserWhenItsThrowIsNear) {
    hearts.world = 2;
    use_level(&hearts);
    Villain& orca = world.villains[VILLAIN_CHASER];
    orca.active = 1;
    orca.type = VILLAIN_ORCA;
    orca.dir = 0;
    stand(0, 100.0f, 604.0f);
    setenv("BOT_SNAK2", "1", 1);
    testing::internal::CaptureStderr();
    orca.timer = 80;
    world.phase_ticks = 7;
    step();
    orca.timer = 79;
    world.phase_ticks = 8;
    step();
    std::string text = testing::internal::GetCapturedStderr();
    unsetenv("BOT_SNAK2");
    EXPECT_EQ(text, "t8 kast 79 hul 0 pimbo 100,604 plat 0\n");
}

}  // namespace

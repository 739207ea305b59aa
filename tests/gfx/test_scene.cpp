// test_scene.cpp: the playing screen drawn from a hand-made World, probed with a solid-colour sheet.
#include <gtest/gtest.h>

#include "app/screens.h"
#include "game/world.h"
#include "gfx/images.h"
#include "gfx/render.h"
#include "gfx/scene.h"
#include "gfx_canvas.h"

namespace {

const Pixel CLEAR = {12, 14, 20};  // the scene's own clear colour, left outside the playfield
const Pixel BAND = {14, 18, 34};
const Pixel GOLD = {230, 190, 110};
const Pixel BACKDROP = {10, 10, 10};  // the painted background under the playfield

// A quiet level: no ladders, platforms or items unless a test adds them; Rovo Lumi far right.
LevelDef quiet_level() {
    // Value-initialising zeroes every count, so ladders, platforms and openings stay empty until a
    // test fills them in and raises the matching count.
    LevelDef def{};
    def.kind = LEVEL_CLIMB;
    def.world = 0;
    def.lumi = {880, 104};
    def.start_bonus = 5000;
    return def;
}

// Each test edits the fixture's own level and the shared world, then draws and reads back which
// sheet frame landed at a canvas point.
class Scene : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_init();
        use_solid_sheet();
        canvas_clear();
        // Background 0 is painted because the quiet level sets world 0, so the playfield shows
        // BACKDROP under everything else.
        paint_texture(background_texture(0), BACKDROP.r, BACKDROP.g, BACKDROP.b);
        level = quiet_level();
        world = World{};
        // World holds only a pointer, so changes a test makes to level after SetUp still reach the
        // draw.
        world.level_def = &level;
        world.phase = PHASE_PLAYING;
        world.phase_ticks = 100;  // (100 / 90) % 3 != 0: no call for help
        world.lives = 3;
        world.bonus = 5000;
        world.hero = Hero{};
        world.hero.x = 900;  // out of the way, bottom right
        world.hero.y = 600;
        // A ladder index of -1 means the hero is on no ladder, which gives the plain standing look
        // rather than a climbing one.
        world.hero.ladder = -1;
        world.hero.platform = 0;
        world.hero.facing = 1;
        // Paused is not part of World, so it is cleared here and again in TearDown, or a paused
        // test would leak its banner into the next one.
        paused = 0;
    }
    void TearDown() override { paused = 0; }
    LevelDef level;
};

TEST_F(Scene, LadderPiecesAndTheGapsOfBrokenLadders) {
    // x, y_top, y_bottom, broken
    level.ladders[0] = {100, 200, 252, 0};  // 52 long: 3 pieces of 17.33 + 4 from canvas 258 to 314
    // Broken ladders with several pieces leave the odd-numbered ones out, so probes at canvas rows
    // 291 and 333 fall in the gaps.
    level.ladders[1] = {300, 200, 304, 1};  // n = 4: pieces 0, 2 and 4 only
    level.ladders[2] = {500, 200, 226, 1};  // n = 1: both pieces, the top one is never left out
    level.ladders[3] = {700, 200, 225, 0};  // n = 0: one piece 29 high, canvas 258 to 287
    level.ladder_count = 4;
    draw_game_scene();
    // Frame 39 is the ladder piece of the solid sheet; any other value, including -1 for nothing
    // drawn, counts as no ladder.
    struct Probe { int x, y; bool ladder; };
    const Probe probes[] = {
        {120, 256, false}, {120, 260, true}, {120, 300, true}, {120, 312, true}, {120, 316, false},
        {104, 280, false}, {106, 280, true}, {134, 280, true}, {136, 280, false},
        {320, 270, true}, {320, 291, false}, {320, 312, true}, {320, 333, false}, {320, 355, true},
        {320, 368, false},
        {520, 265, true}, {520, 280, true}, {520, 290, false},
        {720, 285, true}, {720, 289, false},
    };
    // The x probes around 120 test both the piece's width (106 to 134 drawn) and its rows.
    for (const Probe& p : probes) {
        EXPECT_EQ(frame_at(p.x, p.y) == 39, p.ladder) << "at " << p.x << "," << p.y;
    }
}

TEST_F(Scene, FloorTilesAreMissingOverAHole) {
    level.platforms[0] = {0, 604, 960, 604};
    level.platform_count = 1;
    level.openings[0] = {300, 420};
    level.opening_count = 1;
    draw_game_scene();
    // Tile starts 240 .. 432; the middle of a tile is canvas x N + 44, the floor rows 661 to 700.
    struct Probe { int tile; bool drawn; };
    // Tiles are 48 wide. Tile 240 ends at 287, short of the hole at 300, and tile 432 starts past
    // 420, so only the three tiles between are left out.
    const Probe probes[] = {{240, true}, {288, false}, {336, false}, {384, false}, {432, true}};
    for (const Probe& p : probes) {
        EXPECT_EQ(frame_at(p.tile + 44, 680) == 38, p.drawn) << "tile " << p.tile;
    }
}

TEST_F(Scene, PlatformTilesFollowTheSlopeAndTheLastOneIsNarrower) {
    // A tile's height comes from its centre on the slope: the first centre is x 24, so 400 + 40 *
    // 24 / 480 = 402, and the last is x 456, so 400 + 40 * 456 / 480 = 438.
    level.platforms[0] = {0, 400, 480, 440};  // slopes down by 40 over 480
    level.platforms[1] = {0, 300, 100, 300};  // flat; its last tile is 5 wide (96 .. 100, + 1)
    level.platform_count = 2;
    draw_game_scene();
    EXPECT_EQ(frame_at(44, 470), 38);   // first tile: centre height 402, canvas rows 459 .. 480
    EXPECT_NE(frame_at(44, 505), 38);
    EXPECT_EQ(frame_at(476, 505), 38);  // last tile: centre height 438, canvas rows 495 .. 516
    EXPECT_NE(frame_at(476, 470), 38);
    // Canvas x is world x + 20, so the narrow last tile covers columns 116 to 120: 118 is inside
    // it and 123 is past its edge.
    EXPECT_EQ(frame_at(118, 368), 38);
    EXPECT_NE(frame_at(123, 368), 38);
}

TEST_F(Scene, LifeIconsShowAtMostFive) {
    struct Case { int lives; int icons; };
    // Seven lives still show five icons. The inner loop checks a sixth position, so an extra icon
    // would fail the test.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{7, 5}}) {
        // Clearing between cases stops icons from an earlier case with more lives from showing
        // through.
        canvas_clear();
        world.lives = c.lives;
        draw_game_scene();
        for (int i = 0; i < 6; i++) {
            // The centre of icon i is covered by neither neighbour.
            EXPECT_EQ(frame_at(180 + 30 * i, 30) == 4, i < c.icons) << c.lives << " lives, icon " << i;
        }
    }
}

TEST_F(Scene, PauseAndGameOverBannersBothShowGameOverOnTop) {
    // Column 5 lies left of the playfield, so under the banners is only the clear colour.
    const Pixel band = blend(CLEAR, BAND, 215);
    // The pause text is gold blended over the band, which is itself blended over the clear colour.
    const Pixel pause_gold = blend(band, GOLD, 220);
    paused = 1;
    draw_playing_screen();
    EXPECT_TRUE(near(canvas_pixel(5, 378), pause_gold));
    EXPECT_TRUE(near(canvas_pixel(5, 385), CLEAR, 0));

    // Paused stays 1, so this one draw lays the pause banner first and the game-over banner over
    // it, with no clear in between.
    world.phase = PHASE_GAME_OVER;
    draw_playing_screen();
    EXPECT_TRUE(near(canvas_pixel(5, 378), blend(pause_gold, BAND, 215)));  // game-over band over it
    EXPECT_TRUE(near(canvas_pixel(5, 385), band));
    EXPECT_TRUE(near(canvas_pixel(5, 388), blend(band, GOLD, 220)));
    // Row 340 lies inside both bands, so BAND is blended in twice.
    EXPECT_TRUE(near(canvas_pixel(5, 340), blend(band, BAND, 215)));
}

// Each case checks the tick just before and just after a card appears: life-lost shows from tick
// 21, level-cleared from tick 31, and intro already at tick 0.
TEST_F(Scene, PhaseCardsAppearOnTheirTicks) {
    struct Case { int phase; int t; int probe_y; bool band; };
    const Case cases[] = {
        {PHASE_INTRO, 0, 300, true},          {PHASE_PLAYING, 0, 300, false},
        {PHASE_LIFE_LOST, 20, 260, false},    {PHASE_LIFE_LOST, 21, 260, true},
        {PHASE_LEVEL_CLEARED, 30, 210, false}, {PHASE_LEVEL_CLEARED, 31, 210, true},
    };
    const Pixel band = blend(CLEAR, BAND, 215);
    for (const Case& c : cases) {
        canvas_clear();
        world.phase = c.phase;
        world.phase_ticks = c.t;
        draw_game_scene();
        EXPECT_TRUE(near(canvas_pixel(5, c.probe_y), c.band ? band : CLEAR)) << c.phase << " at " << c.t;
    }
}

TEST_F(Scene, GameWonShowsOnlyThePairAndTheEndingFrom241) {
    world.phase = PHASE_GAME_WON;
    level.lumi = {400, 104};
    world.hero.x = 600;
    world.hero.y = 300;
    // Villain and hazard fields are set by position. Only the first field (active), the type, and
    // the x and y pair (200, 300 here) matter to where they are drawn.
    world.villains[0] = Villain{1, VILLAIN_BEAR, -1, -1, 1, 0, 0, 0, 0, 200.0f, 300.0f, 0, 0, 0};
    world.hazards[0] = Hazard{1, HAZARD_ICE_CUBE, -1, -1, 0, 0, 300.0f, 300.0f, 0, 0, 0};
    // At won tick 240 only the pair is drawn. Tick 241 is the first one that also lays the dark
    // ending tint over the whole canvas.
    world.won_ticks = 240;
    draw_playing_screen();
    EXPECT_EQ(frame_at(370, 130), 1);  // the hero jumping for joy: (240 / 14) % 2
    EXPECT_EQ(frame_at(460, 130), 2);  // Rovo Lumi cheering
    EXPECT_EQ(frame_at(620, 332), -1);  // no hero at his post
    EXPECT_EQ(frame_at(220, 314), -1);  // no bear
    EXPECT_EQ(frame_at(320, 360), -1);  // no ice cube
    EXPECT_EQ(frame_at(415, 134), -1);  // no Rovo Lumi at hers, between the two of the pair
    EXPECT_TRUE(near(canvas_pixel(5, 100), CLEAR, 0));

    world.won_ticks = 241;
    draw_playing_screen();
    EXPECT_TRUE(near(canvas_pixel(5, 100), blend(CLEAR, {8, 14, 20}, 120)));
}

TEST_F(Scene, ActorsAtTheirPoints) {
    world.villains[0] = Villain{1, VILLAIN_BEAR, -1, -1, 1, 30, 0, 0, 0, 200.0f, 300.0f, 0, 0, 0};
    // A non-zero stun count hides the villain, matching the stunned case of villain_look below.
    world.villains[1] = Villain{1, VILLAIN_BEAR, -1, -1, 1, 0, 5, 0, 0, 600.0f, 300.0f, 0, 0, 0};  // stunned
    world.hazards[0] = Hazard{1, HAZARD_ICE_CUBE, -1, -1, 0, 0, 300.0f, 500.0f, 0, 0, 0};
    world.hazards[1] = Hazard{1, HAZARD_SNOWBALL, -1, -1, 0, 0, 500.0f, 500.0f, 0, 0, 45.0f};
    world.hero.x = 400;
    world.hero.y = 200;
    draw_game_scene();
    // The bear's timer of 30 is past 20, so it shows the throwing frame 17 rather than the waiting
    // frame 16.
    EXPECT_EQ(frame_at(220, 314), 17);  // the thrower's pose: centre 46 above its feet
    EXPECT_EQ(frame_at(620, 324), -1);
    // Frame 32 is the ice cube and frame 30 the snowball. Each probe sits 60 below its hazard's
    // point.
    EXPECT_EQ(frame_at(320, 560), 32);
    EXPECT_EQ(frame_at(520, 560), 30);
    EXPECT_EQ(frame_at(420, 232), 4);   // standing, centre 28 above his feet
    EXPECT_EQ(frame_at(900, 134), 14);  // Rovo Lumi waving, second pose at t = 100
}

TEST(HeroLook, FrameByState) {
    struct Case {
        const char* what;
        int phase, ladder, airborne, shovel, herring, walk, t;
        float vx;
        int facing;
        HeroLook expected;
    };
    //                                    phase        ladder air shovel herring walk t  vx    facing  frame alpha flip dy back glow
    const Case cases[] = {
        {"standing",        PHASE_PLAYING,   -1, 0, 0,   0,   0,  0,  0.0f,  1, {4, 255, 0, 0, 0, 0}},
        {"standing left",   PHASE_PLAYING,   -1, 0, 0,   0,   0,  0,  0.3f, -1, {4, 255, 1, 0, 0, 0}},
        {"walking step 3",  PHASE_PLAYING,   -1, 0, 0,   0,  15,  0,  1.0f,  1, {5, 255, 0, 0, 0, 0}},
        {"walking wraps",   PHASE_PLAYING,   -1, 0, 0,   0,  28,  0, -1.0f, -1, {3, 255, 1, 0, 0, 0}},
        {"jumping",         PHASE_PLAYING,   -1, 1, 0,   0,   0,  0,  1.0f,  1, {7, 255, 0, 0, 0, 0}},
        {"shovel",          PHASE_PLAYING,   -1, 1, 200, 0,   0,  9,  0.0f,  1, {11, 255, 0, 0, 0, 0}},
        {"shovel fading",   PHASE_PLAYING,   -1, 0, 89,  0,   0,  4,  0.0f,  1, {10, 120, 0, 0, 0, 0}},
        {"shovel fading on",PHASE_PLAYING,   -1, 0, 89,  0,   0,  8,  0.0f,  1, {10, 255, 0, 0, 0, 0}},
        {"shovel at 90",    PHASE_PLAYING,   -1, 0, 90,  0,   0,  4,  0.0f,  1, {10, 255, 0, 0, 0, 0}},
        {"herring glow",    PHASE_PLAYING,   -1, 0, 0,   91,  0,  0,  0.0f,  1, {4, 255, 0, 0, 0, 1}},
        {"herring blink",   PHASE_PLAYING,   -1, 0, 0,   90,  0,  0,  0.0f,  1, {4, 255, 0, 0, 0, 0}},
        {"herring blink on",PHASE_PLAYING,   -1, 0, 0,   90,  0,  5,  0.0f,  1, {4, 255, 0, 0, 0, 1}},
        {"climbing",        PHASE_PLAYING,    2, 0, 0,   0,  10,  0,  0.0f, -1, {9, 255, 0, 0, 0, 0}},
        {"climbing shovel", PHASE_PLAYING,    2, 0, 91,  0,   0,  0,  0.0f,  1, {8, 255, 0, 0, 1, 0}},
        {"climbing fading", PHASE_PLAYING,    2, 0, 90,  0,   0,  0,  0.0f,  1, {8, 255, 0, 0, 0, 0}},
        {"climbing no glow",PHASE_PLAYING,    2, 0, 0,   200, 0,  0,  0.0f,  1, {8, 255, 0, 0, 0, 0}},
        {"dazed",           PHASE_LIFE_LOST,  2, 1, 100, 100, 0,  0,  0.0f, -1, {12, 255, 1, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        Hero hero{};
        hero.ladder = c.ladder;
        hero.airborne = c.airborne;
        hero.shovel_ticks = c.shovel;
        hero.herring_ticks = c.herring;
        hero.walk_ticks = c.walk;
        hero.vx = c.vx;
        hero.facing = c.facing;
        const HeroLook got = hero_look(hero, c.phase, c.t);
        EXPECT_EQ(got.frame, c.expected.frame) << c.what;
        EXPECT_EQ(got.alpha, c.expected.alpha) << c.what;
        EXPECT_EQ(got.flip, c.expected.flip) << c.what;
        EXPECT_EQ(got.dy, c.expected.dy) << c.what;
        EXPECT_EQ(got.back_shovel, c.expected.back_shovel) << c.what;
        EXPECT_EQ(got.herring_glow, c.expected.herring_glow) << c.what;
    }
}

TEST(VillainLook, FrameSizeAndPlaceByTypeAndSlot) {
    struct Case {
        const char* what;
        int type, slot, timer, dir, grab_ticks, grab_side, stun, t;
        VillainLook expected;
    };
    //                           type            slot timer dir grab side stun t    drawn frame dy     size  flip
    const Case cases[] = {
        {"bear waiting",        VILLAIN_BEAR,    0,  20,  1,  0,   1,   0,  0, {1, 16, -46.0f, 96, 0}},
        {"bear throwing",       VILLAIN_BEAR,    0,  21,  1,  0,   1,   0,  0, {1, 17, -46.0f, 96, 0}},
        {"bear walking left",   VILLAIN_BEAR,    1,  0,  -1,  0,   1,   0, 12, {1, 20, -36.0f, 96, 1}},
        {"bear grab starts",    VILLAIN_BEAR,    2,  0,   1, 56,  -1,   0,  0, {1, 42, 20.0f, 144, 1}},
        {"bear grab halfway",   VILLAIN_BEAR,    2,  0,   1, 50,   1,   0,  0, {1, 44, 20.0f, 144, 0}},
        {"bear grab holds",     VILLAIN_BEAR,    2,  0,   1, 30,   1,   0,  0, {1, 46, 20.0f, 144, 0}},
        {"bear grab ends",      VILLAIN_BEAR,    2,  0,   1,  1,   1,   0,  0, {1, 42, 20.0f, 144, 0}},
        {"stunned",             VILLAIN_BEAR,    1,  0,   1,  0,   1,   3,  0, {0, 0, 0, 0, 0}},
        {"walrus flinging",     VILLAIN_WALRUS,  0,  21,  1,  0,   1,   0,  0, {1, 23, -37.72f, 92, 0}},
        {"walrus patrolling",   VILLAIN_WALRUS,  1,  0,  -1,  0,   1,   0, 14, {1, 22, -28.7f, 70, 1}},
        {"walrus thrower left", VILLAIN_WALRUS,  0,  0,  -1,  0,   1,   0,  0, {1, 21, -37.72f, 92, 0}},
        {"orca throwing",       VILLAIN_ORCA,    0,  21,  1,  0,   1,   0,  0, {1, 25, -40.0f, 110, 0}},
        {"orca chaser",         VILLAIN_ORCA,    2,  0,   1,  0,   1,   0,  0, {0, 0, 0, 0, 0}},
        {"octopus raising",     VILLAIN_OCTOPUS, 0,  21,  1,  0,   1,   0,  0, {1, 28, -40.0f, 92, 0}},
        {"octopus resting",     VILLAIN_OCTOPUS, 1,  20, -1,  0,   1,   0, 16, {1, 27, -40.0f, 92, 0}},
    };
    for (const Case& c : cases) {
        Villain v{};
        v.active = 1;
        v.type = c.type;
        v.timer = c.timer;
        v.dir = c.dir;
        v.grab_ticks = c.grab_ticks;
        v.grab_side = c.grab_side;
        v.stun_ticks = c.stun;
        const VillainLook got = villain_look(v, c.slot, c.t);
        EXPECT_EQ(got.drawn, c.expected.drawn) << c.what;
        // An undrawn villain's other fields are not checked, since the expected values for them
        // are zeros only.
        if (!got.drawn) continue;
        EXPECT_EQ(got.frame, c.expected.frame) << c.what;
        EXPECT_NEAR(got.dy, c.expected.dy, 0.01f) << c.what;
        EXPECT_EQ(got.size, c.expected.size) << c.what;
        EXPECT_EQ(got.flip, c.expected.flip) << c.what;
    }
}

TEST(BonusColour, BlinksRedFromAThousandDown) {
    const uint32_t white = rgba(255, 255, 255);
    const uint32_t red = rgba(255, 90, 80);
    struct Case { int bonus, t; uint32_t colour; };
    const Case cases[] = {
        {1000, 15, red}, {1001, 15, white}, {1000, 14, white}, {1000, 30, white}, {1000, 45, red}, {0, 15, red},
    };
    for (const Case& c : cases) EXPECT_EQ(bonus_colour(c.bonus, c.t), c.colour) << c.bonus << " at " << c.t;
}

}  // namespace

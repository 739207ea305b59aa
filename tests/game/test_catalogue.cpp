// test_catalogue.cpp: the level catalogue is complete and every ladder and item sits where the
// player can use it.
#include <cmath>

#include "game_fixture.h"

namespace {

// The surface of platform p of def at x, as the game computes it (the world's level must be def).
int platform_at(const LevelDef& def, float x, float y, float tolerance) {
    for (int p = 0; p < def.platform_count; p++) {
        const PlatformDef& pl = def.platforms[p];
        if (x < pl.x1 || x > pl.x2) continue;
        if (std::fabs(platform_surface_y(p, x) - y) <= tolerance) return p;
    }
    return -1;
}

TEST(Catalogue, CountsKindsAndRanges) {
    const int climb[] = {0, 2, 4, 5, 7, 9, 10, 12};
    const int hearts[] = {1, 3, 6, 8, 11, 13};
    for (int i : climb) EXPECT_EQ(LEVELS[i].kind, LEVEL_CLIMB) << i;
    for (int i : hearts) EXPECT_EQ(LEVELS[i].kind, LEVEL_HEARTS) << i;
    EXPECT_EQ(LEVELS[14].kind, LEVEL_FINALE);
    for (int i = 0; i < LEVEL_COUNT; i++) {
        const LevelDef& d = LEVELS[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.world, i < 5 ? 0 : i < 10 ? 1 : i < 14 ? 2 : 3);
        EXPECT_GE(d.platform_count, 7);
        EXPECT_LE(d.platform_count, 9);
        EXPECT_GE(d.ladder_count, 6);
        EXPECT_LE(d.ladder_count, 11);
        EXPECT_GE(d.item_count, 3);
        EXPECT_LE(d.item_count, 6);
        EXPECT_GE(d.opening_count, 0);
        EXPECT_LE(d.opening_count, 3);
        EXPECT_EQ(d.hero_start.y, 604);
        const bool is_hearts = d.kind == LEVEL_HEARTS;
        EXPECT_EQ(d.hearts_needed > 0, is_hearts);
        EXPECT_EQ(d.start_bonus > 0, !is_hearts);
        for (int p = 0; p < d.platform_count; p++) EXPECT_LT(d.platforms[p].x1, d.platforms[p].x2);
        for (int o = 0; o < d.opening_count; o++) EXPECT_LT(d.openings[o].x1, d.openings[o].x2);
        // Entries beyond the counts are zero.
        for (int p = d.platform_count; p < MAX_PLATFORMS; p++) EXPECT_EQ(d.platforms[p].x2, 0);
        for (int l = d.ladder_count; l < MAX_LADDERS; l++) EXPECT_EQ(d.ladders[l].y_bottom, 0);
    }
    EXPECT_EQ(LEVELS[1].speed, 1.36f);
    EXPECT_EQ(LEVELS[14].speed, 2.60f);
    EXPECT_EQ(LEVELS[13].throw_interval, 94);
}

TEST(Catalogue, LaddersAndItemsStandOnPlatforms) {
    for (int i = 0; i < LEVEL_COUNT; i++) {
        world.level = i;
        level_setup();
        const LevelDef& d = LEVELS[i];
        SCOPED_TRACE(i);
        for (int l = 0; l < d.ladder_count; l++) {
            const LadderDef& ld = d.ladders[l];
            SCOPED_TRACE(l);
            EXPECT_LT(ld.y_top, ld.y_bottom);
            // Every foot is within the 6 px catch distance of a platform; a usable ladder also leads
            // onto a platform at its top.
            EXPECT_GE(platform_at(d, ld.x, ld.y_bottom, 6.0f), 0);
            if (!ld.broken) {
                EXPECT_GE(find_landing_platform(ld.x, ld.y_top - 3.0f, ld.y_top + 3.0f), 0);
            }
        }
        for (int k = 0; k < d.item_count; k++) {
            EXPECT_GE(platform_at(d, d.items[k].x, d.items[k].y, 2.0f), 0) << "item " << k;
            EXPECT_EQ(d.items[k].kind == ITEM_HERRING_TIN, d.kind == LEVEL_HEARTS) << "item " << k;
        }
    }
}

// The floor counts within 6 px of a hole's edge but not well inside it.
TEST(Catalogue, LandingSkipsTheFloorOverAHole) {
    world.level = 10;
    level_setup();
    EXPECT_EQ(find_landing_platform(320.0f, 600.0f, 608.0f), -1);
    EXPECT_EQ(find_landing_platform(305.0f, 600.0f, 608.0f), 0);
    // Topmost of several platforms in a wide band.
    EXPECT_EQ(find_landing_platform(480.0f, 100.0f, 700.0f), 6);
}

}  // namespace

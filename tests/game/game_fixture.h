// game_fixture.h: a test fixture that starts a level and plays it tick by tick, with helpers to put
// the hero and hazards where a test needs them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/world.h"

inline constexpr TickInput NO_KEYS{};
inline constexpr TickInput LEFT{1, 0, 0, 0, 0};
inline constexpr TickInput RIGHT{0, 1, 0, 0, 0};
inline constexpr TickInput UP{0, 0, 1, 0, 0};
inline constexpr TickInput DOWN{0, 0, 0, 1, 0};
inline constexpr TickInput JUMP{0, 0, 0, 0, 1};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("FRUE_SLUT");
        unsetenv("FRUE_SNAK");
        unsetenv("FRUE_UDOEDELIG");
        world.invulnerable = 0;  // looked up already: lives are really lost
    }

public:
    // Starts a new game on level index `level` and skips the intro with a jump at its 20th tick.
    static void start_playing(int level) {
        level_start(level, 0);
        while (world.phase == PHASE_INTRO) game_step(&JUMP);
    }

    static void step(const TickInput& in = NO_KEYS, int n = 1) {
        for (int i = 0; i < n; i++) game_step(&in);
    }

    // Puts the hero standing on `platform` at x.
    static void stand_hero(int platform, float x) {
        Hero& h = world.hero;
        h.x = x;
        h.y = platform_surface_y(platform, x);
        h.vx = h.vy = 0.0f;
        h.platform = platform;
        h.ladder = -1;
        h.airborne = 0;
    }

    // Puts the hero in the air at (x, y), at rest, as at the top of a fall.
    static void drop_hero(float x, float y) {
        Hero& h = world.hero;
        h.x = x;
        h.y = y;
        h.vx = h.vy = 0.0f;
        h.fall_top_y = y;
        h.platform = -1;
        h.ladder = -1;
        h.airborne = 1;
    }

    static void clear_hazards() {
        for (Hazard& h : world.hazards) h = Hazard{};
    }

    static int active_hazards(int kind) {
        int n = 0;
        for (const Hazard& h : world.hazards) n += h.active && h.kind == kind;
        return n;
    }
};

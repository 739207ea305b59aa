// world.cpp: the one World, the game's random generator, the shared geometry and spawning
// operations, and the order of the stages of game_step.
#include <cmath>

#include "game/stages.h"

namespace {

// Built at compile time so that `world` below can be `constinit`. Every field not set here starts
// at zero.
constexpr World initial_world() {
    World w{};
    w.rng_state = 1;
    w.lumi_dir = 1;
    w.invulnerable = -1;  // FRUE_UDOEDELIG not looked up yet
    return w;
}

// A slot is free while its life is at or below zero. Each live particle moves by its velocity,
// gets gravity added to vy, and loses one life per tick, so it frees itself after its starting
// life in ticks.
void move_particles() {
    for (Particle& p : world.particles) {
        if (p.life <= 0.0f) continue;
        p.x += p.vx;
        p.y += p.vy;
        p.vy += p.kind == PARTICLE_HEART ? -0.02f : 0.15f;  // hearts float up, drops and shards fall
        p.life -= 1.0f;
    }
}

// A tick count of zero marks a free slot, which `add_points` looks for. A live popup rises 0.6 px
// per tick until its count runs out.
void move_popups() {
    for (ScorePopup& p : world.popups) {
        if (p.ticks <= 0) continue;
        p.ticks -= 1;
        p.y -= 0.6f;
    }
}

}  // namespace

constinit World world = initial_world();

// ---- Random generator ---------------------------------------------------------------------------

uint32_t rng_next() {
    // A linear congruential step that wraps modulo 2^32 through unsigned overflow. The whole
    // game's randomness follows from the seed, so changing the order or number of draws changes
    // every later draw.
    world.rng_state = world.rng_state * 1103515245u + 12345u;
    return world.rng_state;
}

// Uses the upper 16 bits of the state. For example, an upper half of 12345 gives 2345 and so
// 0.2345. The result lies in 0..0.9999 in steps of 0.0001.
float rng_unit() { return static_cast<float>((rng_next() >> 16) % 10000u) / 10000.0f; }

// n must be positive. The result is 0..n-1.
int draw_mod(int n) { return static_cast<int>((rng_next() >> 16) % static_cast<uint32_t>(n)); }

bool one_in(int n) { return draw_mod(n) == 0; }

bool draw_bit16() { return ((rng_next() >> 16) & 1u) != 0; }

// ---- Geometry -----------------------------------------------------------------------------------

float platform_surface_y(int platform, float x) {
    const PlatformDef& p = world.level_def->platforms[platform];
    // Guards the division below when both ends share x.
    if (p.x1 == p.x2) return static_cast<float>(p.y1);
    // Linear interpolation between the ends. For example, a platform from (100,500) to (300,520)
    // at x = 200 gives 500 + 20 × 100 / 200 = 510.
    return static_cast<float>(p.y1) + static_cast<float>(p.y2 - p.y1) * (x - static_cast<float>(p.x1)) /
                                          static_cast<float>(p.x2 - p.x1);
}

bool inside_opening(float x) {
    const LevelDef& def = *world.level_def;
    for (int i = 0; i < def.opening_count; i++) {
        const OpeningDef& o = def.openings[i];
        // Each side keeps a 6 px margin. An opening from 400 to 460 counts only for x strictly
        // between 406 and 454.
        if (static_cast<float>(o.x1 + 6) < x && x < static_cast<float>(o.x2 - 6)) return true;
    }
    return false;
}

// Clamps y in place to the nearer end. It returns true only when y was at or past an end.
bool reached_ladder_end(float& y, const LadderDef& ladder) {
    if (y <= ladder.y_top) {
        y = ladder.y_top;
    } else if (y >= ladder.y_bottom) {
        y = ladder.y_bottom;
    } else {
        return false;
    }
    return true;
}

float opening_centre(int opening) {
    const OpeningDef& o = world.level_def->openings[opening];
    return static_cast<float>(o.x1 + o.x2) / 2.0f;
}

// The topmost platform whose surface at x lies in the band; the floor does not count over a hole.
int find_landing_platform(float x, float y_min, float y_max) {
    const LevelDef& def = *world.level_def;
    int best = -1;
    float best_y = 0.0f;
    for (int i = 0; i < def.platform_count; i++) {
        const PlatformDef& p = def.platforms[i];
        if (x < static_cast<float>(p.x1) || x > static_cast<float>(p.x2)) continue;
        const float s = platform_surface_y(i, x);
        // A half-pixel tolerance on both edges of the band.
        if (s < y_min - 0.5f || s > y_max + 0.5f) continue;
        if (s >= 602.0f && inside_opening(x)) continue;
        // y grows downwards, so the smallest surface y is the topmost. On a tie, the lower index
        // wins.
        if (best < 0 || s < best_y) {
            best = i;
            best_y = s;
        }
    }
    return best;
}

bool is_hearts_level() { return world.level_def->kind == LEVEL_HEARTS; }

float level_speed() { return world.level_def->speed; }

// ---- Pools --------------------------------------------------------------------------------------

Hazard* spawn_hazard(int kind, float x, float y) {
    // Reuses the first inactive slot. `Hazard{}` clears whatever the previous occupant left
    // behind.
    for (Hazard& h : world.hazards) {
        if (h.active) continue;
        h = Hazard{};
        h.active = 1;
        h.kind = kind;
        h.platform = -1;
        h.ladder = -1;
        h.x = x;
        h.y = y;
        return &h;
    }
    return nullptr;
}

void spawn_particle(float x, float y, float vx, float vy, float life, int kind) {
    for (Particle& p : world.particles) {
        if (p.life > 0.0f) continue;
        // `life_max` keeps the starting life beside the counting-down one.
        p = Particle{x, y, vx, vy, life, life, kind};
        return;
    }
}

// Each drop gets sideways speed in -2.5..2.5, upward speed 1..5 and 30..59 ticks of life. That
// takes three random draws per drop in this fixed order.
void splash_burst(int n, float x, float y) {
    for (int i = 0; i < n; i++) {
        const float r1 = rng_unit();
        const float r2 = rng_unit();
        const int d = draw_mod(30);
        spawn_particle(x, y, (r1 - 0.5f) * 5.0f, -4.0f * r2 - 1.0f, static_cast<float>(30 + d), PARTICLE_DROP);
    }
}

void add_points(int points, float x, float y) {
    // The score rises even when every popup slot is busy and no popup appears.
    world.score += points;
    for (ScorePopup& p : world.popups) {
        if (p.ticks != 0) continue;
        p = ScorePopup{x, y, POPUP_TICKS, points};
        return;
    }
}

// ---- The game step ------------------------------------------------------------------------------

void game_step(const TickInput* input) {
    static const TickInput no_input{};
    const TickInput& in = input ? *input : no_input;

    // `run_phase` sees the count from before this tick's increment.
    const int old_phase_ticks = world.phase_ticks++;
    move_particles();
    move_popups();
    // Particles and popups keep moving on ticks that `run_phase` ends early.
    if (run_phase(old_phase_ticks, in)) return;

    tick_power_timers();
    move_hero(in);
    if (world.phase != PHASE_PLAYING) return;  // the hero has just lost a life

    move_hazards();
    if (!is_hearts_level()) {
        run_thrower();
        run_icicles();
        run_climb_orca();
    }
    run_villain_clocks();

    if (is_hearts_level()) {
        run_lumi_and_gifts();
        if (world.phase != PHASE_PLAYING) return;  // the chaser caught the hero in stage 8
        advance_tin_cycle();
    }

    // A deadly contact skips the remaining contacts and the collecting.
    if (hero_meets_hazards() && hero_meets_villains()) collect_items_and_gifts();
    // Runs on every tick that reaches this point, including ticks where a deadly contact skipped
    // the collecting.
    decide_level_outcome();
}

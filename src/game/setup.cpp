// setup.cpp: starting a new game and building a level from its catalogue record.
#include <cstdlib>

#include "game/stages.h"
#include "sound/sound.h"

namespace {

constexpr int RNG_SEED_BASE = 1972;
constexpr int START_LIVES = 3;
constexpr int FINALE_LEVEL = 14;
constexpr int CHASER_START_PAUSE = 240;  // 4 s before a chaser moves

// Every per-level array is reset to its default and the hero's motion and powers are zeroed. The
// hero's position is left for the caller to set.
void clear_level_state() {
    for (Hazard& h : world.hazards) h = Hazard{};
    for (Particle& p : world.particles) p = Particle{};
    for (ScorePopup& p : world.popups) p = ScorePopup{};
    for (Gift& g : world.gifts) g = Gift{};
    for (Villain& v : world.villains) v = Villain{};
    for (int32_t& taken : world.item_taken) taken = 0;
    Hero& h = world.hero;
    h.vx = h.vy = h.fall_top_y = 0.0f;
    h.platform = h.ladder = h.facing = h.airborne = h.walk_ticks = h.shovel_ticks = h.herring_ticks = 0;
}

// The finale gets the bear and levels 10..13 the octopus; any other level uses its world index
// directly as the villain type.
int thrower_type(int level, int world_index) {
    if (level == FINALE_LEVEL) return VILLAIN_BEAR;
    if (level >= 10 && level <= 13) return VILLAIN_OCTOPUS;
    return world_index;
}

void set_up_climb_villains(const LevelDef& def) {
    Villain& t = world.villains[VILLAIN_THROWER];
    t.active = 1;
    t.type = thrower_type(world.level, def.world);
    t.platform = -1;
    t.ladder = -1;
    t.dir = 1;
    t.x = def.villain.x;
    t.y = def.villain.y;
    // Only worlds 1 and 3 add the patrolling walrus.
    if (def.world != 1 && def.world != 3) return;

    Villain& w = world.villains[VILLAIN_PATROLLER];
    w.active = 1;
    w.type = VILLAIN_WALRUS;
    w.platform = world.level == FINALE_LEVEL ? 3 : 2;
    w.ladder = -1;
    w.dir = 1;
    const PlatformDef& p = def.platforms[w.platform];
    // It starts at the middle of its girder, using integer division, with y taken from the
    // girder's surface there.
    w.x = static_cast<float>((p.x1 + p.x2) / 2);
    w.y = platform_surface_y(w.platform, w.x);
}

void set_up_chaser(const LevelDef& def) {
    Villain& c = world.villains[VILLAIN_CHASER];
    c.active = 1;
    c.type = def.world;
    c.platform = -1;
    c.ladder = -1;
    c.dir = -1;
    c.timer = 0;
    c.pause_ticks = CHASER_START_PAUSE;
    c.x = def.villain.x;
    c.y = def.villain.y;
    if (c.type == VILLAIN_ORCA) {  // waits in the water under the first hole
        c.x = static_cast<float>(def.openings[0].x1 + 30);
        c.y = 634.0f;
    } else {
        // A walking chaser takes the platform found within 4 px of its start height.
        c.platform = find_landing_platform(c.x, c.y - 4.0f, c.y + 4.0f);
    }
}

}  // namespace

void level_start(int start_level, int /*extra*/) {
    world.phase = world.phase_ticks = world.level = world.score = world.lives = 0;
    world.hearts_caught = world.hearts_needed = world.bonus = world.death_cause = 0;
    // The seed depends only on the start level, so the same start level replays the same random
    // draws.
    world.rng_state = static_cast<uint32_t>(start_level + RNG_SEED_BASE);
    world.level = start_level;
    world.lives = START_LIVES;
    // level_setup runs before play_music because it sets the level_def that the music choice
    // reads.
    level_setup();
    play_music(music_for_world(world.level_def->world));
    if (std::getenv("FRUE_SLUT")) {  // open on the cleared finale to see the ending at once
        world.level = FINALE_LEVEL;
        level_setup();
        world.phase = PHASE_LEVEL_CLEARED;
        world.phase_ticks = 0;
    }
}

void level_setup() {
    // world.level must be a valid index into LEVELS.
    const LevelDef& def = LEVELS[world.level];
    world.level_def = &def;
    clear_level_state();

    Hero& h = world.hero;
    h.x = def.hero_start.x;
    // The hero always starts on the bottom floor, not at hero_start.y; the search band 600..608
    // brackets FLOOR_Y.
    h.y = FLOOR_Y;
    h.facing = 1;
    h.ladder = -1;
    h.platform = find_landing_platform(h.x, 600.0f, 608.0f);

    world.throw_timer = 60;
    world.icicle_timer = 200;
    world.orca_timer = 150;
    world.bonus_ticks = 0;
    world.hearts_lost = 0;
    world.tin_timer = -600;  // the first tin shows after 10 s
    world.tin_slot = 0;

    world.hearts_caught = 0;
    world.hearts_needed = def.hearts_needed;
    world.bonus = def.start_bonus;
    world.lumi_x = def.lumi.x;
    world.lumi_throw_ticks = 0;

    if (def.kind == LEVEL_HEARTS) {
        set_up_chaser(def);
    } else {
        set_up_climb_villains(def);
    }
    // Every setup ends in the intro; the lost-life path in run_phase replaces this with
    // PHASE_PLAYING.
    world.phase = PHASE_INTRO;
    world.phase_ticks = 0;
}

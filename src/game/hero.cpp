// hero.cpp: Pimbo's movement each playing tick: walking with inertia on sloping girders, ladders,
// jumps, falls and the deadly drops.
#include <algorithm>
#include <cmath>

#include "game/stages.h"
#include "sound/sound.h"

namespace {

constexpr float WALK_SPEED = 2.3f;       // px/tick
constexpr float GROUND_GRIP = 0.14f;     // share of the speed difference made up per tick on the ground
constexpr float AIR_GRIP = 0.04f;        // ... and in the air
constexpr float JUMP_SPEED = -4.7f;      // px/tick upward; the jump rises about 42 px
constexpr float GRAVITY = 0.25f;         // px/tick per tick
constexpr float MAX_FALL_SPEED = 7.0f;   // px/tick
constexpr float CLIMB_SPEED = 1.7f;      // px/tick
constexpr float LADDER_REACH_X = 12.0f;  // how far beside a ladder the hero can still take it
constexpr float LADDER_REACH_Y = 6.0f;   // how far from the ladder's end his feet may be
constexpr float MIN_X = 14.0f;           // the hero stays inside the playfield
constexpr float MAX_X = 946.0f;
constexpr float DEADLY_DROP_CLIMB = 76.0f;   // px below the top of the jump or fall
constexpr float DEADLY_DROP_HEARTS = 150.0f; // the hearts levels forgive more
constexpr float WATER_Y = 618.0f;        // feet below this: in the water
constexpr float LOST_Y = 660.0f;         // feet below this: out of the playfield

void climb(Hero& h, const TickInput& in) {
    const LadderDef& l = world.level_def->ladders[h.ladder];
    if (in.up) {
        h.y -= CLIMB_SPEED;
        h.walk_ticks += 1;
    } else if (in.down) {
        h.y += CLIMB_SPEED;
        h.walk_ticks += 1;
    }
    if (!reached_ladder_end(h.y, l)) return;
    h.ladder = -1;
    h.platform = find_landing_platform(h.x, h.y - 3.0f, h.y + 3.0f);
}

// Up looks for a ladder's foot, down for its top; up wins when both are held.
bool catch_ladder(Hero& h, const TickInput& in) {
    const LevelDef& def = *world.level_def;
    for (int i = 0; i < def.ladder_count; i++) {
        const LadderDef& l = def.ladders[i];
        if (l.broken) continue;
        const float y_end = in.up ? l.y_bottom : l.y_top;
        if (std::fabs(h.x - l.x) <= LADDER_REACH_X && std::fabs(h.y - y_end) < LADDER_REACH_Y) {
            h.ladder = i;
            h.platform = -1;  // climbing, standing and flying exclude one another
            h.x = l.x;
            h.vx = 0.0f;
            return true;
        }
    }
    return false;
}

void start_fall(Hero& h) {
    h.airborne = 1;
    h.vy = 0.0f;
    h.fall_top_y = h.y;
    h.platform = -1;
}

void stand(Hero& h) {
    if (h.platform < 0) {
        start_fall(h);
        return;
    }
    const PlatformDef& p = world.level_def->platforms[h.platform];
    if (h.x < p.x1 || h.x > p.x2 || (h.y >= 602.0f && inside_opening(h.x))) {
        start_fall(h);
        return;
    }
    h.y = platform_surface_y(h.platform, h.x);
}

void fly(Hero& h) {
    h.vy = std::min(h.vy + GRAVITY, MAX_FALL_SPEED);
    const float old_y = h.y;
    h.y += h.vy;
    if (h.vy > 0.0f) {
        const int p = find_landing_platform(h.x, old_y, h.y);
        if (p >= 0) {
            h.y = platform_surface_y(p, h.x);
            h.platform = p;
            h.airborne = 0;
            h.vy = 0.0f;
            const float deadly = is_hearts_level() ? DEADLY_DROP_HEARTS : DEADLY_DROP_CLIMB;
            if (h.y - h.fall_top_y > deadly) lose_life(CAUSE_FALL);
        }
    }
    if (h.vy < 0.0f && h.y < h.fall_top_y) h.fall_top_y = h.y;  // the apex of a jump is where the fall starts
    if (h.y > LOST_Y) lose_life(CAUSE_FALL);
    if (world.phase == PHASE_PLAYING && h.y > WATER_Y) {
        splash_burst(20, h.x, 612.0f);
        lose_life(CAUSE_FALL);
        world.death_cause = CAUSE_SPLASH;
    }
}

void walk_jump_fall(Hero& h, const TickInput& in) {
    float target = 0.0f;
    if (in.left) {
        target = -WALK_SPEED;
        h.facing = -1;
    }
    if (in.right) {
        h.facing = +1;
        if (!in.left) target = WALK_SPEED;
    }
    h.vx += (target - h.vx) * (h.airborne ? AIR_GRIP : GROUND_GRIP);

    if (!h.airborne) {
        if ((in.up || in.down) && catch_ladder(h, in)) return;
        if (in.jump && !shovel_held()) {  // both hands are on the shovel
            h.vy = JUMP_SPEED;
            h.airborne = 1;
            h.fall_top_y = h.y;
            h.platform = -1;
            play_effect(SFX_JUMP);
        }
    }

    h.x += h.vx;
    if (h.x < MIN_X) {
        h.x = MIN_X;
        h.vx = 0.0f;
    } else if (h.x > MAX_X) {
        h.x = MAX_X;
        h.vx = 0.0f;
    }
    if (std::fabs(h.vx) > 0.3f) h.walk_ticks += 1;

    if (!h.airborne) stand(h);
    if (h.airborne) fly(h);  // a fall that starts this tick already moves this tick
}

}  // namespace

void tick_power_timers() {
    Hero& h = world.hero;
    if (h.shovel_ticks != 0) h.shovel_ticks -= 1;
    if (h.herring_ticks != 0) h.herring_ticks -= 1;
}

void move_hero(const TickInput& in) {
    Hero& h = world.hero;
    if (h.ladder >= 0) {
        climb(h, in);
    } else {
        walk_jump_fall(h, in);
    }
    if (world.phase != PHASE_PLAYING) return;
    // One footstep every 18 steps, half-way through the stride.
    if (!h.airborne && h.ladder < 0 && h.walk_ticks % 18 == 9 && std::fabs(h.vx) > 0.5f) play_effect(SFX_STEP);
}

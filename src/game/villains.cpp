// villains.cpp: the thrower at the top of the climb levels, the patrolling walrus, the chaser of the
// hearts levels (bear, walrus or orca), and their meetings with the hero.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/stages.h"
#include "sound/sound.h"

namespace {

constexpr int THROW_POSE_TICKS = 40;       // the thrower shows its throwing pose this long
constexpr int PATROLLER_STUN_TICKS = 600;  // 10 s knocked out by the shovel
constexpr int CHASER_STUN_TICKS = 360;     // 6 s knocked out by the herring power
constexpr int CHARGE_TICKS = 70;           // a walrus charge
constexpr int RANDOM_PAUSE_TICKS = 50;
constexpr int GRAB_TICKS = 56;             // a bear's grab; it catches while 44..14 ticks are left
constexpr int JUMP_OVER_LATCH = 60;
constexpr float CHASER_RETURN_X = 860.0f;
constexpr int HUNT_PHASE_TICKS = 360;      // bears and walruses alternate hunting and patrolling
constexpr int ORCA_PICK_TICK = 64;         // the orca chooses its hole this many ticks before leaping
constexpr int ORCA_HOLD_TICKS = 65;        // its clock starts over from here while the hero is high up
constexpr float ORCA_HIGH_Y = 304.0f;      // the orca waits while the hero's feet are at or above this

Villain& thrower() { return world.villains[VILLAIN_THROWER]; }
Villain& patroller() { return world.villains[VILLAIN_PATROLLER]; }
Villain& chaser() { return world.villains[VILLAIN_CHASER]; }

void run_patroller() {
    Villain& w = patroller();
    if (!w.active) return;
    const PlatformDef& p = world.level_def->platforms[w.platform];
    if (w.stun_ticks > 0) {
        w.stun_ticks -= 1;
        if (w.stun_ticks == 0) {  // back on its feet at the right end of its girder
            w.x = static_cast<float>(p.x2 - 50);
            w.dir = -1;
        }
        return;
    }
    w.x += static_cast<float>(w.dir) * level_speed() * 0.5f;
    if (w.x < p.x1 + 40) w.dir = 1;
    if (w.x > p.x2 - 40) w.dir = -1;
    if (one_in(400)) w.dir = -w.dir;
    w.y = platform_surface_y(w.platform, w.x);
}

void return_after_stun(Villain& c) {
    const LevelDef& def = *world.level_def;
    if (c.type == VILLAIN_ORCA) {
        c.x = static_cast<float>(def.openings[0].x1 + 30);
        c.y = 634.0f;
        return;
    }
    c.x = CHASER_RETURN_X;
    c.y = def.platforms[def.platform_count - 2].y1;
    c.platform = find_landing_platform(CHASER_RETURN_X, c.y - 4.0f, c.y + 4.0f);
    c.ladder = -1;
}

void climb_chaser(Villain& c, float v) {
    const LadderDef& l = world.level_def->ladders[c.ladder];
    c.y += v * 0.8f * c.climb_dir;
    if (!reached_ladder_end(c.y, l)) return;
    c.ladder = -1;
    c.platform = find_landing_platform(c.x, c.y - 3.0f, c.y + 3.0f);
}

// The ladder whose near end is at the chaser's height and that leads toward the hero's floor.
int ladder_toward_hero(const Villain& c) {
    const LevelDef& def = *world.level_def;
    const bool below = c.y > world.hero.y;
    int best = -1;
    float best_d = 0.0f;
    for (int i = 0; i < def.ladder_count; i++) {
        const LadderDef& l = def.ladders[i];
        const float end = below ? l.y_bottom : l.y_top;
        if (!(std::fabs(end - c.y) < 4.0f)) continue;
        const float d = std::fabs(c.x - l.x);
        if (best < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

void bear_throw(Villain& c) {
    c.timer -= 1;
    if (c.timer > 0) return;
    Hazard* h = spawn_hazard(HAZARD_SNOWBALL, c.x + 30.0f * static_cast<float>(c.dir), c.y - 13.0f);
    if (h) {
        h->vx = static_cast<float>(c.dir) * level_speed() * 1.4f;
        h->platform = c.platform;
        h->scored = 1;  // no ladders and no jump-over points until it drops to another floor
    }
    const int interval = world.level_def->throw_interval;
    c.timer = draw_mod(interval) + 2 * interval;
    play_effect(SFX_THROW);
}

void hunt(Villain& c, float v, bool throws) {
    const Hero& hero = world.hero;
    const bool other_floor = std::fabs(hero.y - c.y) > 20.0f;
    float target;
    if ((world.phase_ticks / HUNT_PHASE_TICKS) % 2 == 1 && other_floor) {
        if (c.platform >= 0) {
            const PlatformDef& p = world.level_def->platforms[c.platform];
            if (c.x < p.x1 + 30) c.dir = 1;
            if (c.x > p.x2 - 30) c.dir = -1;
        }
        target = c.x + 40.0f * static_cast<float>(c.dir);
    } else {
        target = hero.x;
        if (other_floor && !hero.airborne && world.level_def->ladder_count > 0) {
            const int li = ladder_toward_hero(c);
            if (li >= 0) {
                const float lx = world.level_def->ladders[li].x;
                if (std::fabs(c.x - lx) < v + 0.5f) {
                    c.x = lx;
                    c.ladder = li;
                    c.climb_dir = c.y > hero.y ? -1.0f : 1.0f;
                    return;
                }
                target = lx;
            }
        }
    }
    if (std::fabs(target - c.x) > 2.0f) {
        c.dir = target > c.x ? 1 : -1;
        c.x += static_cast<float>(c.dir) * v;
    }
    if (c.platform >= 0) {
        const PlatformDef& p = world.level_def->platforms[c.platform];
        c.x = std::clamp(c.x, static_cast<float>(p.x1 + 20), static_cast<float>(p.x2 - 20));
        c.y = platform_surface_y(c.platform, c.x);
    }
    if (throws) bear_throw(c);
}

// The bear reaches down through its floor for a hero standing one storey (128 px) below.
bool start_grab(Villain& c) {
    const Hero& hero = world.hero;
    if (!(std::fabs(hero.y - (c.y + 128.0f)) < 6.0f) || herring_on()) return false;
    const int side = c.x <= hero.x ? 1 : -1;
    if (!(std::fabs(hero.x - (c.x + 16.0f * static_cast<float>(side))) < 40.0f)) return false;
    if (!one_in(3)) return false;
    c.grab_ticks = GRAB_TICKS;
    c.grab_side = side;
    play_effect(SFX_THROW);
    if (std::getenv("FRUE_SNAK")) std::fprintf(stderr, "isbjørnen griber ved %d\n", world.phase_ticks);
    return true;
}

void run_bear(Villain& c, float v) {
    const Hero& hero = world.hero;
    if (c.grab_ticks > 0) {
        const int before = c.grab_ticks;
        c.grab_ticks -= 1;
        if (before >= 14 && before <= 44 && c.y + 20.0f < hero.y && hero.y < c.y + 108.0f &&
            std::fabs(hero.x - (c.x + 16.0f * static_cast<float>(c.grab_side))) < 26.0f && !herring_on()) {
            lose_life(CAUSE_GRABBED);
        }
        if (c.grab_ticks == 0) c.timer = std::max(c.timer, 60);
        return;
    }
    if (c.ladder >= 0) {
        climb_chaser(c, v);
        return;
    }
    if (start_grab(c)) return;
    hunt(c, v, true);
}

int opening_nearest(float x) {
    const LevelDef& def = *world.level_def;
    int best = 0;
    for (int i = 1; i < def.opening_count; i++) {
        if (std::fabs(opening_centre(i) - x) < std::fabs(opening_centre(best) - x)) best = i;
    }
    return best;
}

// The orca aims its leap so that the top of its arc is at the hero's x.
void orca_leap(Villain& c) {
    const Hero& hero = world.hero;
    if (c.dir < 0) c.dir = opening_nearest(hero.x);
    const float centre = opening_centre(c.dir);
    Hazard* o = spawn_hazard(HAZARD_ORCA, centre, 624.0f);
    if (o) {
        o->vy = -0.4f - std::sqrt(0.44f * std::max(60.0f, (604.0f - hero.y) + 50.0f));
        o->vx = std::clamp((hero.x - centre) / (o->vy / -0.22f), -0.8f, 0.8f);
        splash_burst(14, centre, FLOOR_Y);
        play_effect(SFX_JUMP);
    }
    const int interval = world.level_def->throw_interval;
    c.timer = draw_mod(interval) + interval;
}

void run_orca_chaser(Villain& c) {
    const Hero& hero = world.hero;
    rng_next();  // the orca's clock costs one draw every tick
    if (c.timer == ORCA_PICK_TICK) c.dir = opening_nearest(hero.x);
    if (c.timer >= 1 && c.timer <= 63 && c.timer % 3 == 0 && c.dir >= 0) {
        spawn_particle(opening_centre(c.dir) + (rng_unit() - 0.5f) * 30.0f, 608.0f, 0.0f, -1.5f, 20.0f,
                       PARTICLE_DROP);
    }
    const int before = c.timer;
    c.timer = (before <= 1 && hero.y <= ORCA_HIGH_Y) ? ORCA_HOLD_TICKS : before - 1;
    if (c.timer <= 0) orca_leap(c);
}

void run_chaser() {
    Villain& c = chaser();
    if (!c.active) return;
    if (c.stun_ticks > 0) {
        c.stun_ticks -= 1;
        if (c.stun_ticks == 0) return_after_stun(c);
        return;
    }
    if (c.pause_ticks > 0) {
        c.pause_ticks -= 1;
        return;
    }
    const bool walks = c.type == VILLAIN_BEAR || c.type == VILLAIN_WALRUS;
    if (walks && one_in(420)) c.pause_ticks = RANDOM_PAUSE_TICKS;  // it still acts this tick
    const float v = c.charge_ticks > 0 ? level_speed() * 2.0f : level_speed() * 0.62f;
    if (c.charge_ticks > 0) c.charge_ticks -= 1;
    if (c.charge_ticks == 0 && c.type == VILLAIN_WALRUS && one_in(500)) c.charge_ticks = CHARGE_TICKS;

    switch (c.type) {
    case VILLAIN_BEAR: run_bear(c, v); break;
    case VILLAIN_WALRUS:
        if (c.ladder >= 0) {
            climb_chaser(c, v);
        } else {
            hunt(c, v, false);
        }
        break;
    case VILLAIN_ORCA: run_orca_chaser(c); break;
    default: break;
    }
}

}  // namespace

void run_thrower() {
    Villain& t = thrower();
    if (!t.active) return;
    world.throw_timer -= 1;
    if (world.throw_timer > 0) return;
    const int kind = t.type == VILLAIN_WALRUS ? HAZARD_ICE_CUBE : HAZARD_SNOWBALL;
    Hazard* h = spawn_hazard(kind, t.x + 40.0f, t.y - 14.0f);
    if (h) {
        h->vx = level_speed() * (kind == HAZARD_ICE_CUBE ? 1.35f : 1.0f);
        h->platform = find_landing_platform(h->x, h->y, h->y + 30.0f);  // the flat girder under the thrower
        t.timer = THROW_POSE_TICKS;
        play_effect(SFX_THROW);
    }
    const int interval = world.level_def->throw_interval;
    world.throw_timer = draw_mod(interval / 2) + interval + (t.type == VILLAIN_OCTOPUS ? interval / 3 : 0);
}

void run_villain_clocks() {
    if (thrower().timer != 0) thrower().timer -= 1;
    run_patroller();
    run_chaser();
}

bool hero_meets_villains() {
    const Hero& hero = world.hero;
    const float body_y = hero.y - 24.0f;

    Villain& w = patroller();
    if (w.active && w.stun_ticks == 0) {
        const float walrus_body_y = w.y - 16.0f;
        if (shovel_held() && std::fabs(hero.x + 26.0f * hero.facing - w.x) < 34.0f &&
            std::fabs(body_y - walrus_body_y) < 30.0f) {
            w.stun_ticks = PATROLLER_STUN_TICKS;
            add_points(800, w.x, w.y - 50.0f);
            splash_burst(20, w.x, FLOOR_Y);
            play_effect(SFX_BIG_BONUS);
        } else if (std::fabs(hero.x - w.x) < 28.0f && std::fabs(body_y - walrus_body_y) < 24.0f) {
            lose_life(CAUSE_HIT);
            return false;
        } else if (hero.airborne && std::fabs(hero.x - w.x) < 8.0f && w.timer == 0) {
            w.timer = JUMP_OVER_LATCH;  // paid once per attempt at the level
            add_points(200, w.x, w.y - 50.0f);
            play_effect(SFX_SMALL_BONUS);
        }
    }

    Villain& c = chaser();
    if (c.active && c.type != VILLAIN_ORCA && c.stun_ticks == 0 && std::fabs(hero.x - c.x) < 42.0f &&
        std::fabs(body_y - (c.y - 30.0f)) < 36.0f) {
        if (herring_on()) {
            c.stun_ticks = CHASER_STUN_TICKS;
            splash_burst(24, c.x, FLOOR_Y);
            add_points(1000, c.x, c.y - 50.0f);
            play_effect(SFX_BIG_BONUS);
        } else {
            lose_life(CAUSE_GRABBED);
            return false;
        }
    }
    return true;
}

// hazards.cpp: snowballs and ice cubes rolling down girders and ladders, icicles, leaping orcas,
// and what happens when they meet the hero.
#include <algorithm>
#include <cmath>

#include "game/stages.h"
#include "sound/sound.h"

namespace {

constexpr float LADDER_ROLL_SPEED = 1.6f;  // px/tick down a ladder
constexpr float ROLL_GRAVITY = 0.25f;      // px/tick per tick while a rolling hazard flies
constexpr float AIR_DRIFT = 0.6f;          // share of vx kept as sideways drift in the air
constexpr float ICICLE_GRAVITY = 0.3f;
constexpr float ORCA_GRAVITY = 0.22f;
constexpr float ICICLE_TIP = 14.0f;        // px from an icicle's centre down to its tip
constexpr int ICICLE_HANG_TICKS = 50;      // the icicle shakes this long before it drops
constexpr int LADDER_TAKE_PERCENT = 28;    // a snowball passing a ladder's top goes down it this often
constexpr float MIDDLE_X = 480.0f;         // floor hazards roll away from the middle

// Unlike the autopilot's check of the same name, this one ignores whether the hazard is active or
// on a ladder.
bool is_rolling(const Hazard& h) { return h.kind == HAZARD_SNOWBALL || h.kind == HAZARD_ICE_CUBE; }

// The radius keeps a rolling hazard's centre that far above the surface, as in y = surface - r.
float rolling_radius(const Hazard& h) { return h.kind == HAZARD_ICE_CUBE ? 14.0f : 13.0f; }

float speed_factor(int kind) { return kind == HAZARD_ICE_CUBE ? 1.35f : 1.0f; }

// +1 when the platform runs downhill to the right, -1 to the left, 0 when flat.
int slope_dir(int platform) {
    const PlatformDef& p = world.level_def->platforms[platform];
    // Screen y grows downward, so a right end with the larger y is the lower end.
    return p.y2 > p.y1 ? 1 : (p.y2 < p.y1 ? -1 : 0);
}

void leave_ladder(Hazard& h, float r) {
    // The ladder is read before h.ladder is cleared, since the index is lost afterwards.
    const LadderDef& l = world.level_def->ladders[h.ladder];
    h.ladder = -1;
    h.y = l.y_bottom - r;
    // Only a girder within 3 px of the ladder's foot counts; with none, the platform stays -1 and
    // the hazard flies from the next tick.
    h.platform = find_landing_platform(h.x, l.y_bottom - 3.0f, l.y_bottom + 3.0f);
    if (h.platform < 0) return;
    int dir = slope_dir(h.platform);
    if (dir == 0) dir = h.x < MIDDLE_X ? 1 : -1;
    // On a flat girder a hazard left of x 480 rolls right, otherwise left. Ice cubes go 1.35 times
    // the level speed, so a level speed of 2 gives 2.7.
    h.vx = std::fabs(level_speed()) * static_cast<float>(dir) * speed_factor(h.kind);
}

// A snowball crossing the top of a ladder may roll down it; each ladder passed gets its own draw.
void maybe_take_ladder(Hazard& h, float old_x, float surface) {
    const LevelDef& def = *world.level_def;
    for (int i = 0; i < def.ladder_count; i++) {
        const LadderDef& l = def.ladders[i];
        const float lx = l.x;
        if (!(std::fabs(l.y_top - surface) < 6.0f)) continue;
        // A product of zero or less means the ladder lies between the old and new x. For old 100,
        // new 102 and ladder 101: (-1)(1) = -1, so it was crossed.
        if (!((old_x - lx) * (h.x - lx) <= 0.0f)) continue;
        if (draw_mod(100) < LADDER_TAKE_PERCENT) {
            h.ladder = i;
            h.x = lx;
            h.vx = 0.0f;
            // The first ladder taken ends the scan, so later ladders crossed in the same tick get
            // no draw.
            return;
        }
    }
}

void roll_on_platform(Hazard& h, float r) {
    const float old_x = h.x;
    h.x += h.vx;
    h.angle += 3.0f * h.vx;
    const PlatformDef& p = world.level_def->platforms[h.platform];
    // Only girder 0 has openings. Leaving keeps 30% of vx as the start of the drift in the air.
    if (h.x < p.x1 || h.x > p.x2 || (h.platform == 0 && inside_opening(h.x))) {
        h.platform = -1;
        h.vy = 0.0f;
        h.vx = 0.3f * h.vx;
    } else {
        const float surface = platform_surface_y(h.platform, h.x);
        h.y = surface - r;
        // A snowball already jumped for points keeps scored set until it lands, and until then it
        // takes no ladders.
        if (h.kind == HAZARD_SNOWBALL && h.scored == 0) maybe_take_ladder(h, old_x, surface);
    }
    if (h.x < -30.0f || h.x > 990.0f) h.active = 0;
}

void land_rolling(Hazard& h, int p, float r) {
    h.platform = p;
    h.y = platform_surface_y(p, h.x) - r;
    const float factor = speed_factor(h.kind);
    // hang_ticks serves here as the bounce flag. It is set at the bounce and cleared on the next
    // real landing, so each fall bounces at most once.
    if (h.kind == HAZARD_ICE_CUBE && h.vy > 2.5f && h.hang_ticks == 0) {
        h.vy = -1.6f;  // an ice cube bounces once per fall
        h.platform = -1;
        h.hang_ticks = 1;
        h.vx = 0.3f * h.vx;
    } else {
        h.vy = 0.0f;
        h.scored = 0;
        h.hang_ticks = 0;
        // A hazard that is nearly stopped, such as after the 0.3 drift, restarts at the level
        // speed. Otherwise it keeps its speed, and the slope or, on flat ground, its old direction
        // sets the sign.
        const float s = std::fabs(h.vx) <= 0.5f ? std::fabs(level_speed()) * factor : std::fabs(h.vx);
        int dir = slope_dir(p);
        if (dir == 0) dir = h.vx < 0.0f ? -1 : 1;
        h.vx = dir > 0 ? s : -s;
    }
    // This runs after either branch, so on girder 0 even a bounce gets the plain level speed away
    // from x 480. At exactly 480 the hazard keeps its direction.
    if (p == 0) {
        int dir = h.vx < 0.0f ? -1 : 1;
        if (h.x < MIDDLE_X) dir = -1;
        if (h.x > MIDDLE_X) dir = 1;
        const float speed = std::fabs(level_speed());
        h.vx = dir > 0 ? speed : -speed;
    }
}

void fly_rolling(Hazard& h, float r) {
    h.vy += ROLL_GRAVITY;
    const float old_y = h.y;
    h.y += h.vy;
    h.x += AIR_DRIFT * h.vx;
    // The whole span moved this tick is checked, so a fast fall cannot skip through a girder.
    const int p = find_landing_platform(h.x, old_y + r, h.y + r);
    if (p >= 0) land_rolling(h, p, r);
    if (h.y > 614.0f) {  // the centre is under the water line
        splash_burst(10, h.x, 610.0f);
        h.active = 0;
    }
}

// Ladder, girder and air are exclusive states, tested in that order.
void move_rolling(Hazard& h) {
    const float r = rolling_radius(h);
    if (h.ladder >= 0) {
        h.y += LADDER_ROLL_SPEED;
        if (h.y >= world.level_def->ladders[h.ladder].y_bottom - r) leave_ladder(h, r);
    } else if (h.platform >= 0) {
        roll_on_platform(h, r);
    } else {
        fly_rolling(h, r);
    }
}

void move_icicle(Hazard& h) {
    if (h.hang_ticks > 0) {
        h.hang_ticks -= 1;
        return;
    }
    h.vy += ICICLE_GRAVITY;
    const float old_y = h.y;
    h.y += h.vy;
    // The tip is swept over the tick's fall, so the icicle shatters on the floor line or on any
    // girder it passes.
    if (h.y > FLOOR_Y || find_landing_platform(h.x, old_y + ICICLE_TIP, h.y + ICICLE_TIP) >= 0) {
        for (int i = 0; i < 8; i++) {
            const float r1 = rng_unit();
            const float r2 = rng_unit();
            spawn_particle(h.x, h.y + 10.0f, (r1 - 0.5f) * 4.0f, -3.0f * r2, 25.0f, PARTICLE_SHARD);
        }
        h.active = 0;
        play_effect(SFX_BREAK);
    }
}

void move_orca(Hazard& h) {
    h.vy += ORCA_GRAVITY;
    h.x += h.vx;
    h.y += h.vy;
    // The angle follows the velocity in degrees (57.3 degrees per radian).
    h.angle = std::atan2(h.vy, h.vx) * 57.3f;
    // The orca is removed only while it descends, because it is spawned at 624 and would otherwise
    // vanish at once.
    if (h.vy > 0.0f && h.y > 624.0f) {
        splash_burst(18, h.x, 610.0f);
        h.active = 0;
        play_effect(SFX_JUMP);
    }
}

bool world_has_icicles_and_orcas() {
    const LevelDef& def = *world.level_def;
    return def.kind != LEVEL_HEARTS && (def.world == 2 || def.world == 3);
}

// Under the hero's x (or anywhere on world 3), below the lowest girder that is well above his head.
void drop_icicle() {
    const LevelDef& def = *world.level_def;
    const Hero& hero = world.hero;
    float x;
    // The random draws happen before the platform-count check, so they are used up even when no
    // icicle is made.
    if (def.world == 2 && draw_bit16()) {
        x = hero.x + (rng_unit() - 0.5f) * 160.0f;
    } else {
        x = rng_unit() * 840.0f + 60.0f;
    }
    if (def.platform_count < 2) return;
    x = std::clamp(x, 40.0f, 920.0f);
    int best = -1;
    float best_s = 0.0f;
    // Girder 0 is skipped. The lowest girder whose surface is more than 40 px above the hero's
    // feet wins, and the icicle hangs 22 px under it. With no such girder, no icicle falls.
    for (int i = 1; i < def.platform_count; i++) {
        const PlatformDef& p = def.platforms[i];
        if (x < p.x1 || x > p.x2) continue;
        const float s = platform_surface_y(i, x);
        if (!(s < hero.y - 40.0f)) continue;
        if (best < 0 || s > best_s) {
            best = i;
            best_s = s;
        }
    }
    if (best < 0) return;
    Hazard* h = spawn_hazard(HAZARD_ICICLE, x, best_s + 22.0f);
    if (h) h->hang_ticks = ICICLE_HANG_TICKS;
}

void spawn_bubble(float centre) {
    spawn_particle(centre + (rng_unit() - 0.5f) * 30.0f, 608.0f, 0.0f, -1.5f, 20.0f, PARTICLE_DROP);
}

void climb_orca_leap() {
    const float c = opening_centre(world.orca_opening);
    Hazard* o = spawn_hazard(HAZARD_ORCA, c, 624.0f);
    if (!o) return;
    o->vx = 0.5f + 0.7f * rng_unit();
    // A hole at or right of the hero sends the orca leftward, toward him.
    if (c >= world.hero.x) o->vx = -o->vx;  // toward the hero
    o->vy = -5.4f - 0.6f * rng_unit();
    splash_burst(14, c, FLOOR_Y);
    play_effect(SFX_JUMP);
}

void smash(Hazard& h) {
    for (int i = 0; i < 12; i++) {
        const float r1 = rng_unit();
        const float r2 = rng_unit();
        spawn_particle(h.x, h.y, (r1 - 0.5f) * 5.0f, -4.0f * r2, 30.0f, PARTICLE_SHARD);
    }
    h.active = 0;
    add_points(300, h.x, h.y - 20.0f);
    play_effect(SFX_BREAK);
}

}  // namespace

void move_hazards() {
    for (Hazard& h : world.hazards) {
        if (!h.active) continue;
        switch (h.kind) {
        case HAZARD_SNOWBALL:
        case HAZARD_ICE_CUBE: move_rolling(h); break;
        case HAZARD_ICICLE: move_icicle(h); break;
        case HAZARD_ORCA: move_orca(h); break;
        default: break;
        }
    }
}

void run_icicles() {
    if (!world_has_icicles_and_orcas()) return;
    world.icicle_timer -= 1;
    if (world.icicle_timer > 0) return;
    drop_icicle();
    const int base = world.level_def->world == 2 ? 200 : 260;
    // For example, world 2, level 5 and a draw of 30 give 30 + 200 - 20 = 210 ticks to the next
    // icicle.
    world.icicle_timer = draw_mod(120) + base - 4 * world.level;
}

// An orca picks its hole 60 ticks ahead, sends up bubbles every 6 ticks, then leaps at the hero.
void run_climb_orca() {
    if (!world_has_icicles_and_orcas() || world.level_def->opening_count < 1) return;
    // At 60 the hole is chosen and the timer set straight to 59, skipping that tick's countdown.
    // The autopilot reads orca_timer and orca_opening to keep clear.
    if (world.orca_timer == 60) {
        world.orca_opening = draw_mod(world.level_def->opening_count);
        world.orca_timer = 59;
        return;
    }
    // Bubbles rise at 54, 48 and so on down to 6.
    if (world.orca_timer >= 1 && world.orca_timer <= 59 && world.orca_timer % 6 == 0) {
        spawn_bubble(opening_centre(world.orca_opening));
    }
    const int before = world.orca_timer;
    world.orca_timer -= 1;
    if (before > 1) return;
    climb_orca_leap();
    // For example, level 4 and a draw of 0 give 220 ticks. The countdown then passes 60 again and
    // picks a new hole.
    world.orca_timer = draw_mod(120) + 240 - 5 * world.level;
}

// Returns false as soon as a life is lost, leaving the remaining hazards unchecked. The shovel and
// herring tests come first, so a smashed or punched hazard cannot hurt the hero in the same tick.
bool hero_meets_hazards() {
    Hero& hero = world.hero;
    const float body_y = hero.y - 24.0f;  // the middle of the hero's body
    for (Hazard& h : world.hazards) {
        if (!h.active) continue;
        if (h.kind == HAZARD_ICICLE && h.hang_ticks > 0) continue;  // still hanging: harmless
        const bool rolling = is_rolling(h);
        const bool orca = h.kind == HAZARD_ORCA;
        const float reach = rolling ? 14.0f : (orca ? 22.0f : 10.0f);

        // The smash zone sits 26 px ahead of the hero in the direction he faces.
        if (rolling && shovel_held() && std::fabs(hero.x + 26.0f * hero.facing - h.x) < 30.0f &&
            std::fabs(body_y - h.y) < 30.0f) {
            smash(h);
            continue;
        }
        if (orca && herring_on() && std::fabs(hero.x - h.x) < 36.0f && std::fabs(body_y - h.y) < 40.0f) {
            h.vx = -2.0f * h.vx;  // punched back where it came from
            h.vy = -3.0f;
            add_points(500, h.x, h.y - 20.0f);
            continue;
        }
        // The hit box is reach + 10 wide and reach + 13 high, or reach + 16 for an orca. A
        // snowball gives 24 by 27, an orca 32 by 38 and an icicle 20 by 23.
        if (std::fabs(hero.x - h.x) < reach + 10.0f && std::fabs(body_y - h.y) < reach + (orca ? 16.0f : 13.0f)) {
            lose_life(CAUSE_HIT);
            return false;
        }
        // Jumping over a rolling hazard scores once, and land_rolling clears scored again.
        if (hero.airborne && rolling && h.scored == 0 && std::fabs(hero.x - h.x) < 10.0f &&
            h.y - 70.0f < hero.y && hero.y < h.y) {
            h.scored = 1;
            add_points(100, h.x, h.y - 30.0f);
            play_effect(SFX_SMALL_BONUS);
        }
    }
    return true;
}

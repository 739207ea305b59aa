// bot.cpp: the autopilot: ordered rules A to E that read the World each tick and fill the TickInput.
//
// Rule A gates on the phase, B climbs, C steers in the air, D plays the climb levels and the
// finale, E the hearts levels. In every tick the first step that decides ends the tick. Distances
// are playfield pixels, speeds pixels per tick; no random numbers, so a bot run repeats exactly.
#include "bot/bot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

BotState bot_state = {};

namespace {

const int INTRO_WAIT_TICKS = 31;         // the bot ends a level's opening pause after this
const int CLIMB_JUMP_COOLDOWN = 30;      // ticks between hazard jumps on climb levels
const int HEARTS_JUMP_COOLDOWN = 40;     // ... and on hearts levels
const float LUMI_FEET_Y = 104.0f;        // the top storey, where Rovo Lumi stands
const float FLOOR_Y = 604.0f;            // the bottom floor's surface
const float PLAYFIELD_MIDDLE_X = 480.0f; // icicles and orcas are dodged toward the nearer side

bool is_rolling(const Hazard& h) {
    return h.active != 0 && (h.kind == HAZARD_SNOWBALL || h.kind == HAZARD_ICE_CUBE);
}
bool is_free_rolling(const Hazard& h) { return is_rolling(h) && h.ladder < 0; }

// The sum is taken in integers and halved in floating point.
float opening_centre(const OpeningDef& o) { return float(o.x1 + o.x2) / 2.0f; }
float platform_middle(const PlatformDef& p) { return float(p.x1 + p.x2) / 2.0f; }

void press_toward(TickInput* in, float target, float x) {
    if (target > x) in->right = 1;
    else in->left = 1;
}

// Right when target > x + margin, left when target < x - margin, nothing in between.
void walk_to(TickInput* in, float target, float x, float margin) {
    if (target > x + margin) in->right = 1;
    else if (target < x - margin) in->left = 1;
}

void dodge_to_nearer_side(TickInput* in, float x) {
    if (x >= PLAYFIELD_MIDDLE_X) in->right = 1;
    else in->left = 1;
}

bool hazard_on_ladder(int ladder) {
    for (const Hazard& h : world.hazards)
        if (h.active != 0 && h.ladder == ladder) return true;
    return false;
}

// ---- Rule B: on a ladder ------------------------------------------------------------------------

// Hearts levels: climb from end to end, turning back only at an end.
void climb_hearts_ladder(TickInput* in, const LadderDef& l) {
    const float y = world.hero.y;
    const float mid = float((l.y_top + l.y_bottom) / 2);
    const int dir = y <= mid ? +1 : -1;
    if (std::fabs(y - l.y_bottom) < 2.0f) bot_state.ladder_dir = dir;
    else if (std::fabs(y - l.y_top) < 2.0f || bot_state.ladder_dir == 0) bot_state.ladder_dir = dir;
    if (bot_state.ladder_dir > 0) in->down = 1;
    else in->up = 1;
}

// A free rolling hazard near the ladder's top that is on it or rolling toward it.
const Hazard* hazard_near_ladder_top(const LadderDef& l) {
    for (const Hazard& h : world.hazards) {
        if (!is_free_rolling(h) || std::fabs(h.y + 13.0f - l.y_top) >= 24.0f) continue;
        const float d = h.x - l.x;
        if (std::fabs(d) < 90.0f && (std::fabs(d) < 34.0f || d * h.vx < 0.0f)) return &h;
    }
    return nullptr;
}

void climb_ladder(TickInput* in, const LadderDef& l) {
    const float y = world.hero.y;
    const Villain& pat = world.villains[VILLAIN_PATROLLER];
    if (pat.active != 0 && std::fabs(pat.y - l.y_top) < 20.0f && std::fabs(pat.x - l.x) < 80.0f &&
        y < l.y_top + 50.0f) {
        in->down = 1;
        return;
    }
    if (y < l.y_top + 46.0f && hazard_near_ladder_top(l) != nullptr) {
        if (y < l.y_top + 40.0f) in->down = 1;
        return;
    }
    for (const Hazard& h : world.hazards) {
        if (h.active != 0 && h.ladder == world.hero.ladder && h.y < y) {
            in->down = 1;
            return;
        }
    }
    in->up = 1;
}

// ---- Rule D: on the ground of a climb level or the finale ---------------------------------------

bool jump_rolling_hazard(TickInput* in) {
    const Hero& hero = world.hero;
    for (const Hazard& h : world.hazards) {
        if (!is_free_rolling(h) || std::fabs(h.y + 13.0f - hero.y) >= 26.0f) continue;
        const float g = hero.x - h.x;
        const float closing = g > 0.0f ? h.vx - hero.vx : hero.vx - h.vx;
        if (closing > 0.3f && bot_state.jump_cooldown == 0 &&
            std::fabs(g) < 7.0f * closing + 27.0f) {
            in->jump = 1;
            bot_state.jump_cooldown = CLIMB_JUMP_COOLDOWN;
            if (hero.vx > 0.5f) in->right = 1;
            else if (hero.vx < -0.5f) in->left = 1;
            return true;
        }
    }
    return false;
}

bool handle_patroller(TickInput* in) {
    const Hero& hero = world.hero;
    const Villain& pat = world.villains[VILLAIN_PATROLLER];
    if (pat.active == 0 || pat.stun_ticks != 0 || std::fabs(pat.y - hero.y) >= 24.0f ||
        std::fabs(pat.x - hero.x) >= 150.0f)
        return false;
    if (hero.shovel_ticks != 0) {
        press_toward(in, pat.x, hero.x);
        return true;
    }
    const float g = hero.x - pat.x;
    const bool approaching = (g > 0.0f ? pat.dir : -pat.dir) > 0;
    const float h = g > 0.0f ? -hero.vx : hero.vx;  // the hero's speed toward it
    const float reach = (approaching ? h + 0.8f : h - 0.8f) * 6.0f + 34.0f;
    if (h > 1.8f && bot_state.jump_cooldown == 0 && std::fabs(g) < reach) {
        in->jump = 1;
        bot_state.jump_cooldown = CLIMB_JUMP_COOLDOWN;
        press_toward(in, pat.x, hero.x);
        return true;
    }
    if (!approaching && std::fabs(g) <= 70.0f) return true;
    press_toward(in, pat.x, hero.x);
    return true;
}

bool step_from_ladder_hazard(TickInput* in) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    for (const Hazard& h : world.hazards) {
        if (h.active == 0 || h.ladder < 0 || h.ladder >= def.ladder_count) continue;
        const LadderDef& l = def.ladders[h.ladder];
        if (std::fabs(l.y_bottom - hero.y) < 6.0f && std::fabs(l.x - hero.x) < 34.0f) {
            if (l.x <= hero.x) in->right = 1;
            else in->left = 1;
            return true;
        }
    }
    return false;
}

// An icicle overhead or a leaping orca close by: run for the nearer side. A rolling hazard found
// first ends the scan without action (the jump rule has judged it already).
bool dodge_from_above(TickInput* in) {
    const Hero& hero = world.hero;
    for (const Hazard& h : world.hazards) {
        if (h.active == 0) continue;
        if (is_free_rolling(h) && std::fabs(h.y + 14.0f - hero.y) < 26.0f &&
            std::fabs(h.x - hero.x) < 70.0f)
            return false;
        const bool icicle =
            h.kind == HAZARD_ICICLE && std::fabs(h.x - hero.x) < 22.0f && hero.y > h.y;
        const bool orca = h.kind == HAZARD_ORCA && std::fabs(h.x - hero.x) < 100.0f &&
                          h.y < hero.y + 40.0f && h.y > hero.y - 160.0f;
        if (icicle || orca) {
            dodge_to_nearer_side(in, hero.x);
            return true;
        }
    }
    return false;
}

bool avoid_orca_opening(TickInput* in) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    if ((def.world != 2 && def.world != 3) || def.opening_count <= 0 || world.orca_timer > 69 ||
        hero.y <= 404.0f)
        return false;
    if (world.orca_opening < 0 || world.orca_opening >= def.opening_count) return false;
    const float centre = opening_centre(def.openings[world.orca_opening]);
    if (std::fabs(hero.x - centre) >= 110.0f) return false;
    if (centre <= hero.x) in->right = 1;
    else in->left = 1;
    return true;
}

// Jumps an opening in the floor when running at it; ignores and keeps the hazard-jump cooldown.
bool jump_floor_opening(TickInput* in) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    if (std::fabs(hero.y - FLOOR_Y) >= 2.0f) return false;
    for (int i = 0; i < def.opening_count; i++) {
        const OpeningDef& o = def.openings[i];
        const bool at_left_edge = hero.vx > 2.0f && o.x1 - 12.0f < hero.x && hero.x < o.x1 - 1.0f;
        const bool at_right_edge = hero.vx < -2.0f && o.x2 + 1.0f < hero.x && hero.x < o.x2 + 12.0f;
        if (at_left_edge || at_right_edge) {
            in->jump = 1;
            if (hero.vx > 0.0f) in->right = 1;
            else in->left = 1;
            return true;
        }
    }
    return false;
}

bool take_ladder(TickInput* in, int c, float w) {
    Hero& hero = world.hero;
    const LadderDef& l = world.level_def->ladders[c];
    const Villain& pat = world.villains[VILLAIN_PATROLLER];
    if (pat.active != 0 && std::fabs(pat.y - l.y_top) < 20.0f && std::fabs(pat.x - l.x) < 110.0f &&
        std::fabs(hero.x - w) < 40.0f)
        return true;  // wait below the ladder until the walrus has passed its top
    if (std::fabs(hero.x - w) >= 6.0f) return false;
    if (hazard_on_ladder(c)) return true;
    hero.x = w;
    in->up = 1;
    return true;
}

void play_climb_ground(TickInput* in) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    if (hero.platform < 0) return;
    const int c = std::fabs(hero.y - LUMI_FEET_Y) > 3.0f ? nearest_up_ladder(hero.x) : -1;
    const float w = c >= 0 ? float(def.ladders[c].x) : float(def.lumi.x);
    if (jump_rolling_hazard(in)) return;
    if (handle_patroller(in)) return;
    if (step_from_ladder_hazard(in)) return;
    if (dodge_from_above(in)) return;
    if (avoid_orca_opening(in)) return;
    if (jump_floor_opening(in)) return;
    if (c >= 0 && take_ladder(in, c, w)) return;
    walk_to(in, w, hero.x, 4.0f);
}

// ---- Rule E: on the ground of a hearts level ----------------------------------------------------

void jump_hazard_on_hearts_level(TickInput* in) {
    const Hero& hero = world.hero;
    for (const Hazard& h : world.hazards) {
        if (h.active == 0) continue;
        if (is_free_rolling(h) && std::fabs(h.y + 14.0f - hero.y) < 26.0f &&
            std::fabs(h.x - hero.x) < 60.0f) {
            if (bot_state.jump_cooldown == 0) {
                in->jump = 1;
                bot_state.jump_cooldown = HEARTS_JUMP_COOLDOWN;
            }
            return;
        }
        if (h.kind == HAZARD_ICICLE && std::fabs(h.x - hero.x) < 22.0f && hero.y > h.y) return;
        if (h.kind == HAZARD_ORCA && std::fabs(h.x - hero.x) < 90.0f && hero.y - 160.0f < h.y &&
            h.y < hero.y + 40.0f)
            return;
    }
}

void log_hearts_view() {
    if (std::getenv("BOT_SNAK") == nullptr || world.phase_ticks % 60 != 0) return;
    const Hero& hero = world.hero;
    std::fprintf(stderr, "t%d pimbo %.0f,%.0f plat %d", world.phase_ticks, double(hero.x),
                 double(hero.y), hero.platform);
    for (const Gift& g : world.gifts)
        if (g.active != 0) std::fprintf(stderr, " h%.0f,%.0f", double(g.x), double(g.y));
    std::fputc('\n', stderr);
}

void log_orca_leap() {
    const Villain& chaser = world.villains[VILLAIN_CHASER];
    if (chaser.type != VILLAIN_ORCA || chaser.timer > 79 || std::getenv("BOT_SNAK2") == nullptr)
        return;
    const Hero& hero = world.hero;
    std::fprintf(stderr, "t%d kast %d hul %d pimbo %.0f,%.0f plat %d\n", world.phase_ticks,
                 chaser.timer, chaser.dir, double(hero.x), double(hero.y), hero.platform);
}

// The lowest gift still above the hero that hangs over a platform at the hero's height.
const Gift* gift_to_catch() {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    const Gift* best = nullptr;
    for (const Gift& g : world.gifts) {
        if (g.active == 0 || g.y >= hero.y - 20.0f) continue;
        bool over_platform = false;
        for (int j = 0; j < def.platform_count; j++) {
            const PlatformDef& p = def.platforms[j];
            if (std::fabs(p.y1 - hero.y) < 3.0f && p.x1 + 8.0f < g.x && g.x < p.x2 - 8.0f)
                over_platform = true;
        }
        if (over_platform && (best == nullptr || g.y > best->y)) best = &g;
    }
    return best;
}

const Gift* lowest_gift() {
    const Gift* best = nullptr;
    for (const Gift& g : world.gifts)
        if (g.active != 0 && (best == nullptr || g.y > best->y)) best = &g;
    return best;
}

bool chaser_is_danger() {
    const Hero& hero = world.hero;
    const Villain& ch = world.villains[VILLAIN_CHASER];
    return ch.active != 0 && ch.stun_ticks == 0 && ch.type != VILLAIN_ORCA &&
           hero.herring_ticks == 0 && std::fabs(ch.y - hero.y) < 30.0f &&
           std::fabs(ch.x - hero.x) < 190.0f;
}

// Runs for the end of platform p away from the point.
void flee_from(TickInput* in, const PlatformDef& p, float point) {
    const float x = world.hero.x;
    const float u = point > x ? p.x1 + 16.0f : p.x2 - 16.0f;
    walk_to(in, u, x, 5.0f);
}

bool flee(TickInput* in, const PlatformDef& p) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    const Villain& ch = world.villains[VILLAIN_CHASER];
    // The orca chaser's opening (dir) is -1 until its first leap: nothing to flee from yet.
    if (ch.type == VILLAIN_ORCA && ch.timer <= 61 && hero.y > 464.0f && ch.dir >= 0 &&
        ch.dir < def.opening_count) {
        const float centre = opening_centre(def.openings[ch.dir]);
        if (std::fabs(hero.x - centre) < 130.0f) {
            flee_from(in, p, centre);
            return true;
        }
    }
    if (hero.y > 444.0f) {
        for (const Hazard& h : world.hazards) {
            if (h.active != 0 && h.kind == HAZARD_ORCA && std::fabs(h.x - hero.x) < 100.0f) {
                flee_from(in, p, h.x);
                return true;
            }
        }
    }
    if (ch.type == VILLAIN_BEAR && ch.active != 0 && ch.stun_ticks == 0 &&
        std::fabs(hero.y - (ch.y + 128.0f)) < 8.0f && std::fabs(hero.x - ch.x) < 80.0f &&
        hero.herring_ticks == 0) {
        flee_from(in, p, ch.x);
        return true;
    }
    return false;
}

// The ladder nearest to x among those the filter accepts (lower index on ties), or -1.
template <typename Accept>
int nearest_ladder(float x, Accept accept) {
    const LevelDef& def = *world.level_def;
    int best = -1;
    float best_distance = 0.0f;
    for (int i = 0; i < def.ladder_count; i++) {
        const LadderDef& l = def.ladders[i];
        if (!accept(l)) continue;
        const float distance = std::fabs(l.x - x);
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

// With no gift to run under: the middle of the platform, or, while the lowest gift is above the
// hero off the floor, a ladder down. True when the tick is decided (the hero goes down).
bool choose_target(TickInput* in, const PlatformDef& p, const Gift* s, bool danger, float* target) {
    Hero& hero = world.hero;
    if (s != nullptr) {
        *target = s->x;
        return false;
    }
    *target = platform_middle(p);
    const Gift* q = lowest_gift();
    if (q == nullptr || !(hero.y > q->y) || std::fabs(hero.y - FLOOR_Y) <= 2.0f) return false;
    const int down = nearest_ladder(hero.x, [&](const LadderDef& l) {
        return std::fabs(l.y_top - hero.y) < 4.0f && p.x1 < l.x && l.x < p.x2;
    });
    if (down < 0) return false;
    *target = world.level_def->ladders[down].x;
    if (std::fabs(hero.x - *target) < 6.0f && !danger) {
        hero.x = *target;
        in->down = 1;
        return true;
    }
    return false;
}

bool escape_chaser(TickInput* in, float* target) {
    Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    const Villain& ch = world.villains[VILLAIN_CHASER];
    const float away = hero.x > ch.x ? hero.x + 300.0f : hero.x - 300.0f;
    if (def.ladder_count == 0) {
        *target = away;
        return false;
    }
    const int escape = nearest_ladder(hero.x, [&](const LadderDef& l) {
        const bool touches = std::fabs(l.y_bottom - hero.y) < 4.0f || std::fabs(l.y_top - hero.y) < 4.0f;
        const bool my_side = (l.x - ch.x) * (hero.x - ch.x) > 0.0f || std::fabs(l.x - hero.x) < 6.0f;
        return touches && my_side;
    });
    if (escape < 0) {
        *target = away;
        return false;
    }
    const LadderDef& l = def.ladders[escape];
    *target = l.x;
    if (std::fabs(hero.x - *target) >= 6.0f) return false;
    hero.x = *target;
    if (std::fabs(l.y_bottom - hero.y) < 4.0f) in->up = 1;
    else in->down = 1;
    return true;
}

// A target beyond the platform's end: jump the gap to a neighbour with a run-up, or stay on it.
bool cross_gap(TickInput* in, int platform, float* target) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    const PlatformDef& p = def.platforms[platform];
    if (!(*target < p.x1 + 16.0f || *target > p.x2 - 16.0f)) return false;
    const bool left_side = *target < p.x1;
    const float edge = left_side ? p.x1 : p.x2;
    bool neighbour = false;
    for (int j = 0; j < def.platform_count; j++) {
        const PlatformDef& n = def.platforms[j];
        if (j == platform || std::fabs(n.y1 - hero.y) >= 3.0f) continue;
        if (left_side ? (p.x1 - 80 < n.x2 && n.x2 < p.x1) : (p.x2 < n.x1 && n.x1 < p.x2 + 80))
            neighbour = true;
    }
    if (!neighbour) {
        *target = std::fmin(std::fmax(*target, p.x1 + 16.0f), p.x2 - 16.0f);
        return false;
    }
    const float k = std::fabs(hero.x - edge);
    if (1.0f < k && k < 12.0f && std::fabs(hero.vx) > 2.05f) {
        in->jump = 1;
        press_toward(in, *target, hero.x);
        return true;
    }
    const bool backing_off = k < 30.0f && ((edge - hero.x) * hero.vx <= 0.0f || std::fabs(hero.vx) < 1.9f);
    if (backing_off) bot_state.runup_latch = true;
    if (!backing_off && bot_state.runup_latch && k > 50.0f) {
        bot_state.runup_latch = false;
        return false;
    }
    if (!backing_off && !bot_state.runup_latch) return false;
    if (edge > hero.x) in->left = 1;  // away from the edge for a run-up
    else in->right = 1;
    return true;
}

void play_hearts_ground(TickInput* in) {
    const Hero& hero = world.hero;
    jump_hazard_on_hearts_level(in);
    log_hearts_view();
    if (hero.platform < 0) return;
    const PlatformDef& p = world.level_def->platforms[hero.platform];
    const Gift* s = gift_to_catch();
    const bool danger = chaser_is_danger();
    log_orca_leap();
    if (flee(in, p)) return;
    float target = 0.0f;
    if (choose_target(in, p, s, danger, &target)) return;
    if (danger && escape_chaser(in, &target)) return;
    if (cross_gap(in, hero.platform, &target)) return;
    walk_to(in, target, hero.x, 5.0f);
}

}  // namespace

int nearest_up_ladder(float x) {
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    if (hero.platform < 0 || hero.platform >= def.platform_count) return -1;
    const PlatformDef& p = def.platforms[hero.platform];
    return nearest_ladder(x, [&](const LadderDef& l) {
        if (l.broken != 0) return false;
        // The platform's line, extended beyond its ends, at the ladder's x.
        const float height = p.x1 == p.x2 ? float(p.y1)
                                          : p.y1 + float(p.y2 - p.y1) * (l.x - p.x1) / float(p.x2 - p.x1);
        return std::fabs(l.y_bottom - height) <= 6.0f;
    });
}

void bot_step(TickInput* input) {
    *input = TickInput{};
    if (world.phase != PHASE_PLAYING) {
        if (world.phase == PHASE_INTRO && world.phase_ticks >= INTRO_WAIT_TICKS) input->jump = 1;
        return;
    }
    if (bot_state.jump_cooldown > 0) bot_state.jump_cooldown--;
    const Hero& hero = world.hero;
    const LevelDef& def = *world.level_def;
    if (hero.ladder >= 0 && hero.ladder < def.ladder_count) {
        const LadderDef& l = def.ladders[hero.ladder];
        if (def.kind == LEVEL_HEARTS) climb_hearts_ladder(input, l);
        else climb_ladder(input, l);
    } else if (hero.airborne != 0) {
        if (hero.facing <= 0) input->left = 1;
        else input->right = 1;
    } else if (def.kind != LEVEL_HEARTS) {
        play_climb_ground(input);
    } else {
        play_hearts_ground(input);
    }
}

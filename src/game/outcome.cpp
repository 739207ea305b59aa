// outcome.cpp: the phase machine, Rovo Lumi's gifts, items, points, the bonus clock, lives and the
// end of a level and of the game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/stages.h"
#include "sound/sound.h"

namespace {

constexpr int INTRO_TICKS = 140;          // the level's opening pause; a jump ends it after 20
constexpr int INTRO_SKIP_TICKS = 20;
constexpr int LIFE_LOST_TICKS = 160;
constexpr int CLEARED_TICKS = 300;        // the celebration before the next level
constexpr int LAST_LEVEL = LEVEL_COUNT - 1;
constexpr int MAX_LIVES = 5;
constexpr int SHOVEL_TICKS = 540;         // 9 s
constexpr int HERRING_TICKS = 480;        // 8 s
constexpr int TIN_SHOW_TICKS = 420;       // 7 s on show ...
constexpr int TIN_PAUSE_TICKS = 900;      // ... then 15 s away
constexpr int TIN_EATEN_PAUSE_TICKS = 700;
constexpr int BONUS_STEP_TICKS = 120;     // the bonus drops by 100 every 2 s
constexpr int LUMI_THROW_POSE_TICKS = 20;
constexpr float LUMI_WALK_SPEED = 0.9f;

bool snak() { return std::getenv("FRUE_SNAK") != nullptr; }

void rising_heart_at_lumi() {
    const float r1 = rng_unit();
    const float r2 = rng_unit();
    spawn_particle(world.lumi_x + (r1 - 0.5f) * 60.0f, 44.0f, r2 - 0.5f, -1.0f, 80.0f, PARTICLE_HEART);
}

// Resetting phase_ticks here is what lets every phase measure its own duration from zero, as
// run_phase's t does.
void enter_phase(int phase) {
    world.phase = phase;
    world.phase_ticks = 0;
}

// The level index is incremented before level_setup, so level_def and the world check below
// already refer to the new level.
void next_level() {
    const int old_world = world.level_def->world;
    world.level += 1;
    if (world.level % 5 == 0 && world.lives < MAX_LIVES) {  // the first levels of worlds 1 and 2
        world.lives += 1;
        play_effect(SFX_BIG_BONUS);
    }
    level_setup();
    // Music restarts only when the new level belongs to a different world than the one just
    // cleared.
    if (world.level_def->world != old_world) play_music(music_for_world(world.level_def->world));
}

// t is the phase's tick count passed from run_phase. At t 0 the bonus is banked exactly once, then
// a heart rises every 8 ticks until 300 ticks have passed.
void run_level_cleared(int t) {
    if (t == 0) {
        world.score += world.bonus;
        return;
    }
    if (world.phase_ticks % 8 == 0) rising_heart_at_lumi();
    if (t < CLEARED_TICKS) return;
    // Clearing LAST_LEVEL ends the game in PHASE_GAME_WON with won_ticks restarted; any other
    // level moves on.
    if (world.level == LAST_LEVEL) {
        enter_phase(PHASE_GAME_WON);
        world.won_ticks = 0;
        play_music(MUSIC_VICTORY);
    } else {
        next_level();
    }
}

void run_game_won() {
    world.won_ticks += 1;
    // Only every tenth won tick spawns a heart, somewhere in the band x 300..660, y 220..280.
    if (world.won_ticks % 10 != 0) return;
    const float r1 = rng_unit();
    const float r2 = rng_unit();
    const float r3 = rng_unit();
    const float r4 = rng_unit();
    spawn_particle(300.0f + 360.0f * r1, 220.0f + 60.0f * r2, (r3 - 0.5f) * 1.5f, -1.0f - r4, 120.0f,
                   PARTICLE_HEART);
}

// Takes the first inactive slot. With every slot active nothing is thrown and Lumi's throw pose is
// not set.
void throw_gift() {
    for (Gift& g : world.gifts) {
        if (g.active) continue;
        // One draw in six makes a fish; the rest are hearts.
        g.kind = draw_mod(6) == 0 ? GIFT_FISH : GIFT_HEART;
        g.active = 1;
        g.x = world.lumi_x + 20.0f * static_cast<float>(world.lumi_dir);
        g.y = 64.0f;
        g.sway = 6.0f * rng_unit();
        world.lumi_throw_ticks = LUMI_THROW_POSE_TICKS;
        return;
    }
}

void fall_gifts() {
    // Gifts fall faster on later levels, e.g. level 10 gives 1.15 px per tick.
    const float fall_speed = 1.0f + 0.015f * static_cast<float>(world.level);
    for (Gift& g : world.gifts) {
        if (!g.active) continue;
        g.y += fall_speed;
        g.sway += 0.045f;
        // The sway angle grows 0.045 rad per tick, wobbling x by up to 0.9 px, and x is kept
        // within 20..940.
        g.x = std::clamp(g.x + 0.9f * std::sin(g.sway), 20.0f, 940.0f);
        if (g.y > 622.0f) {  // into the water
            g.active = 0;
            splash_burst(10, g.x, 612.0f);
            // Only a lost heart counts toward hearts_lost, which lowers the hearts-level bonus; a
            // lost fish costs nothing.
            if (g.kind == GIFT_HEART) {
                world.hearts_lost += 1;
                play_effect(SFX_BREAK);
            }
        }
    }
}

// The box is centred on the hero's body, 24 px above the feet: within 26 px across and 34 px up or
// down.
bool touches_hero(float x, float y) {
    const Hero& hero = world.hero;
    return std::fabs(hero.x - x) < 26.0f && std::fabs(hero.y - 24.0f - y) < 34.0f;
}

void collect_item(int i) {
    const ItemDef& it = world.level_def->items[i];
    const float popup_y = static_cast<float>(it.y - 40);
    switch (it.kind) {
    case ITEM_FISH:
        // Fish and shovel are marked taken, so they stay gone until level_setup clears item_taken.
        world.item_taken[i] = 1;
        add_points(300, it.x, popup_y);
        play_effect(SFX_SMALL_BONUS);
        break;
    case ITEM_SHOVEL:
        world.item_taken[i] = 1;
        world.hero.shovel_ticks = SHOVEL_TICKS;
        play_effect(SFX_SELECT);
        break;
    case ITEM_HERRING_TIN:  // stays in the level for later cycles
        world.hero.herring_ticks = HERRING_TICKS;
        // The tin is not marked taken; instead advance_tin_cycle keeps it away for 700 ticks.
        world.tin_timer = -TIN_EATEN_PAUSE_TICKS;
        add_points(200, it.x, popup_y);
        play_effect(SFX_BIG_BONUS);
        break;
    default: break;
    }
}

void catch_gift(Gift& g) {
    g.active = 0;
    if (g.kind == GIFT_HEART) {
        world.hearts_caught += 1;
        add_points(100, g.x, g.y - 20.0f);
    } else {
        add_points(200, g.x, g.y - 20.0f);
    }
    for (int i = 0; i < 6; i++) {
        const float r1 = rng_unit();
        const float r2 = rng_unit();
        spawn_particle(g.x, g.y, (r1 - 0.5f) * 3.0f, -3.0f * r2, 40.0f, PARTICLE_HEART);
    }
    play_effect(SFX_SMALL_BONUS);
}

void clear_level() {
    enter_phase(PHASE_LEVEL_CLEARED);
    play_effect(SFX_LEVEL_DONE);
    if (snak()) std::fprintf(stderr, "bane %d klaret, bonus %d\n", world.level + 1, world.bonus);
}

// FRUE_UDOEDELIG: count the life instead of losing it; a fall or time-up restarts the hero.
void spare_life(int cause) {
    world.would_be_losses += 1;
    // Only the 1st, 51st, 101st and so on spared life is printed.
    if (world.would_be_losses % 50 == 1) {
        std::fprintf(stderr, "(bane %d: ville have mistet et liv: %d)\n", world.level + 1, cause);
    }
    // Other causes leave the hero where it is; only a fall or time-up puts it back at the start.
    if (cause != CAUSE_FALL && cause != CAUSE_TIME_UP) return;
    const LevelDef& def = *world.level_def;
    Hero& h = world.hero;
    h.vx = h.vy = h.fall_top_y = 0.0f;
    // The chained assignment zeroes everything, then ladder and facing get their real starting
    // values below.
    h.platform = h.ladder = h.facing = h.airborne = h.walk_ticks = h.shovel_ticks = h.herring_ticks = 0;
    h.x = def.hero_start.x;
    h.y = def.hero_start.y;
    h.ladder = -1;
    h.facing = 1;
    h.platform = find_landing_platform(h.x, h.y - 4.0f, h.y + 4.0f);
    // Refilling the bonus keeps a time-up from repeating on the next bonus step.
    world.bonus = def.start_bonus;
}

void report_lost_life(int cause) {
    char line[1024];
    int n = std::snprintf(line, sizeof line, "bane %d: Pimbo mistede et liv (%d) ved %.0f,%.0f efter %d:",
                          world.level + 1, cause, world.hero.x, world.hero.y, world.phase_ticks);
    for (const Hazard& h : world.hazards) {
        // Once snprintf reports an error or truncation, the remaining hazards are left out of the
        // line.
        if (!h.active || n < 0 || n >= static_cast<int>(sizeof line)) continue;
        // Kinds outside 0..4 are logged with the letter at index 4.
        const int k = h.kind >= 0 && h.kind < 5 ? h.kind : 4;
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %c%.0f,%.0f", HAZARD_LOG_LETTERS[k],
                           h.x, h.y);
    }
    std::fprintf(stderr, "%s\n", line);
}

}  // namespace

bool run_phase(int t, const TickInput& input) {
    switch (world.phase) {
    case PHASE_INTRO:
        // A jump ends the intro only after the first 20 ticks, so a jump held from the previous
        // level does not skip it.
        if (t >= INTRO_TICKS || (t >= INTRO_SKIP_TICKS && input.jump)) {
            enter_phase(PHASE_PLAYING);
            play_effect(SFX_LEVEL_START);
        }
        return true;
    case PHASE_LIFE_LOST:
        if (t < LIFE_LOST_TICKS) return true;
        if (world.lives <= 0) {
            enter_phase(PHASE_GAME_OVER);
            play_effect(SFX_TIME_UP);
        } else {
            // level_setup zeroes hearts_caught, so it is saved and restored; hearts_lost still
            // starts over.
            const int hearts = world.hearts_caught;  // hearts already caught stay caught
            level_setup();
            world.hearts_caught = hearts;
            // This overrides the PHASE_INTRO that level_setup sets.
            enter_phase(PHASE_PLAYING);  // no intro after a lost life
        }
        return true;
    case PHASE_LEVEL_CLEARED: run_level_cleared(t); return true;
    case PHASE_GAME_OVER: return true;
    case PHASE_GAME_WON: run_game_won(); return true;
    default: return false;  // PHASE_PLAYING and anything unknown play on
    }
}

void run_lumi_and_gifts() {
    const LevelDef& def = *world.level_def;
    // Lumi walks the last platform in the level's list, turning 40 px from its ends or at random
    // one time in 300.
    const PlatformDef& top = def.platforms[def.platform_count - 1];
    world.lumi_x += LUMI_WALK_SPEED * static_cast<float>(world.lumi_dir);
    if (world.lumi_x < top.x1 + 40) world.lumi_dir = 1;
    if (world.lumi_x > top.x2 - 40) world.lumi_dir = -1;
    if (one_in(300)) world.lumi_dir = -world.lumi_dir;
    if (world.lumi_throw_ticks != 0) world.lumi_throw_ticks -= 1;
    // A gift is thrown whenever phase_ticks is a multiple of throw_interval, e.g. every 90 ticks
    // for an interval of 90.
    if (world.phase_ticks % def.throw_interval == 0) throw_gift();
    fall_gifts();
}

// The herring tin shows for 7 s after 10 s of play, then every 15 s, each time at a new item spot.
void advance_tin_cycle() {
    const int before = world.tin_timer;
    world.tin_timer += 1;
    // Negative values count the time away. From -600 the timer reaches 0 after 600 ticks and the
    // slot is drawn. The tin shows while the timer is 1..420, and on the step after 420 it goes to
    // -900.
    if (world.tin_timer == 0) {
        // The slot is any item index; a tin is collectable only if the drawn index holds a herring
        // tin.
        world.tin_slot = draw_mod(world.level_def->item_count);
    } else if (before >= TIN_SHOW_TICKS) {
        world.tin_timer = -TIN_PAUSE_TICKS;
    }
}

void collect_items_and_gifts() {
    const LevelDef& def = *world.level_def;
    for (int i = 0; i < def.item_count; i++) {
        if (world.item_taken[i]) continue;
        const ItemDef& it = def.items[i];
        if (it.kind == ITEM_HERRING_TIN && !(world.tin_timer > 0 && i == world.tin_slot)) continue;
        // The touch point is 18 px above the item's y.
        if (touches_hero(it.x, static_cast<float>(it.y - 18))) collect_item(i);
    }
    for (Gift& g : world.gifts) {
        if (g.active && touches_hero(g.x, g.y)) catch_gift(g);
    }
}

void decide_level_outcome() {
    if (world.phase != PHASE_PLAYING) return;
    const LevelDef& def = *world.level_def;
    const Hero& hero = world.hero;
    if (def.kind == LEVEL_HEARTS) {
        if (world.hearts_caught >= world.hearts_needed) {
            // For example, 3 hearts lost gives 1700; 15 or more lost gives the floor of 500.
            world.bonus = std::max(500, 2000 - 100 * world.hearts_lost);
            clear_level();
        }
        return;
    }
    // The bonus clock runs only on climb levels.
    world.bonus_ticks += 1;
    if (world.bonus_ticks % BONUS_STEP_TICKS == 0) {
        world.bonus -= 100;
        if (world.bonus <= 0) {
            world.bonus = 0;
            lose_life(CAUSE_TIME_UP);
            return;
        }
    }
    // The level is won with the feet within 3 px of y 104, within 70 px of Lumi's starting x from
    // the level record, and off any ladder.
    if (std::fabs(hero.y - 104.0f) < 3.0f && std::fabs(hero.x - def.lumi.x) < 70.0f && hero.ladder < 0) clear_level();
}

void lose_life(int cause) {
    // Further deadly contacts in the same accident are ignored because the phase has already left
    // PHASE_PLAYING.
    if (world.phase != PHASE_PLAYING) return;  // one life per accident
    // -1 means the variable has not been read yet; the result is cached, so it is read once.
    if (world.invulnerable == -1) world.invulnerable = std::getenv("FRUE_UDOEDELIG") ? 1 : 0;
    if (world.invulnerable == 1) {
        spare_life(cause);
        return;
    }
    if (snak()) report_lost_life(cause);
    enter_phase(PHASE_LIFE_LOST);
    world.death_cause = cause;
    world.lives -= 1;
    play_effect(cause == CAUSE_TIME_UP || cause == CAUSE_HEARTS_LOST ? SFX_TIME_UP : SFX_LIFE_LOST);
    // The splash is shown only when a fall ends below the floor, in the water.
    if (cause == CAUSE_FALL && world.hero.y > FLOOR_Y) splash_burst(24, world.hero.x, 614.0f);
}

int get_bonus() { return world.bonus; }

// Returns 1 only in PHASE_GAME_WON after more than 240 won ticks.
int game_won_picture_due() { return world.phase == PHASE_GAME_WON && world.won_ticks > 240 ? 1 : 0; }

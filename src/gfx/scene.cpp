// scene.cpp: the playing screen, drawn back to front from the World every frame.
#include "gfx/scene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/screens.h"
#include "game/world.h"
#include "gfx/images.h"
#include "gfx/render.h"
#include "text/font.h"
#include "text/messages.h"

namespace {

// The 960 x 640 playfield sits at (20, 60) on the canvas, under the 52-pixel status bar.
constexpr int FIELD_X = 20;
constexpr int FIELD_Y = 60;
constexpr int FIELD_W = 960;
constexpr int FIELD_H = 640;
// A platform whose two ends both sit at this y is drawn as the floor: 40 pixels thick instead of
// 22, with tiles left out over the level's openings.
constexpr int FLOOR_Y = 604;      // surface of the bottom floor
constexpr int TILE_STEP = 48;     // platform tiles follow a slope in 48-pixel steps
// For example, a ladder 130 pixels long gives 130 / 26 = 5, so six pieces of about 21.7 pixels
// each.
constexpr int LADDER_PIECE = 26;  // a ladder is cut into pieces of about this height
// The status bar shows at most this many life icons. Lives beyond it are not shown, and a negative
// count shows none.
constexpr int MAX_LIFE_ICONS = 5;

// hero_look animates from these bases: walking uses frames 3 to 6, climbing uses 8 and 9, and
// digging with the shovel uses 10 and 11.
constexpr int FRAME_HERO_STAND = 4;
constexpr int FRAME_HERO_JUMP = 7;
constexpr int FRAME_HERO_CLIMB = 8;
constexpr int FRAME_HERO_SHOVEL = 10;
constexpr int FRAME_HERO_DAZED = 12;
constexpr int FRAME_LUMI_CHEER = 2;
// draw_lumi alternates this frame and the next one every 20 ticks.
constexpr int FRAME_LUMI_WAVE = 13;
constexpr int FRAME_LUMI_THROW = 15;
constexpr int FRAME_SEA_URCHIN = 29;
constexpr int FRAME_SNOWBALL = 30;
constexpr int FRAME_ICE_CUBE = 32;
constexpr int FRAME_HEART = 33;
constexpr int FRAME_FISH = 34;
constexpr int FRAME_SHOVEL = 35;
constexpr int FRAME_TIN = 36;
constexpr int FRAME_ICICLE = 37;
constexpr int FRAME_TILE = 38;
constexpr int FRAME_LADDER = 39;
constexpr int FRAME_LEAPING_ORCA = 24;

constexpr Rgba32 WHITE = rgba(255, 255, 255);
constexpr Rgba32 LABEL = rgba(200, 215, 235);      // status-bar captions
constexpr Rgba32 GOLD = rgba(255, 222, 120);       // world names and headlines
constexpr Rgba32 CREAM = rgba(255, 240, 214);      // phase-card body text
constexpr Rgba32 PINK = rgba(255, 170, 200);       // Rovo Lumi's words
constexpr Rgba32 WARNING = rgba(255, 90, 80);      // a bonus about to run out

// Message numbers of the texts this screen draws.
enum : int {
    // Per-world texts are reached by adding def.world to MSG_WORLD_NAME or MSG_TAKEN_AGAIN, so
    // each world's text follows at consecutive numbers.
    MSG_PAUSE = 16, MSG_GAME_OVER = 17, MSG_SAVED = 18, MSG_CLOSING = 19, MSG_SCORE = 20,
    MSG_LEVEL_OF = 21, MSG_BONUS = 22, MSG_HEARTS = 23, MSG_WORLD_NAME = 24, MSG_LEVEL_CARD = 28,
    MSG_CLIMB_UP = 29, MSG_CATCH_HEARTS = 30, MSG_HAPPY = 36, MSG_BONUS_POINTS = 37,
    MSG_TAKEN_AGAIN = 38, MSG_HELP = 41, MSG_POINTS = 14,
};

// The message for each DeathCause: hit, fall, time up, hearts lost, grabbed, splash.
const int DEATH_MESSAGES[6] = {31, 32, 34, 35, 31, 33};
// Keeps the table in step with the clamp to 0..5 in draw_life_lost_card, which indexes it.
static_assert(sizeof(DEATH_MESSAGES) / sizeof(DEATH_MESSAGES[0]) == 6);

// The walrus is smaller when it patrols (slot 1) than when it throws or chases.
const float WALRUS_SIZE[VILLAIN_SLOTS] = {92, 70, 92};

const LevelDef& current_level() {
    if (world.level_def) return *world.level_def;
    return LEVELS[std::clamp(int(world.level), 0, LEVEL_COUNT - 1)];
}

bool is_hearts_level(const LevelDef& def) { return def.kind == LEVEL_HEARTS; }
bool odd(int n) { return (n & 1) != 0; }

// Clears the whole canvas to near-black and stretches the world's background over the field when
// that texture exists. It then clips every later call to the field until draw_game_scene lifts the
// clip before the status bar.
void draw_background_and_clip(const LevelDef& def) {
    SDL_Renderer* r = render_context();
    SDL_SetRenderDrawColor(r, 12, 14, 20, 255);
    SDL_RenderClear(r);
    // Alpha is forced to full because the same background texture can be drawn faded elsewhere,
    // and that fade must not carry into the field.
    if (SDL_Texture* bg = background_texture(def.world)) {
        SDL_SetTextureAlphaMod(bg, 255);
        const SDL_Rect field = {FIELD_X, FIELD_Y, FIELD_W, FIELD_H};
        SDL_RenderCopy(r, bg, nullptr, &field);
    }
    const SDL_Rect clip = {FIELD_X, FIELD_Y, FIELD_W, FIELD_H};
    SDL_RenderSetClipRect(r, &clip);
}

// The water bobs 3 pixels up and down.
void draw_water(int t) {
    // The band's top moves between 667 and 673 with a period of about 2π / 0.05 ≈ 126 ticks. The
    // 36-pixel band then reaches past the field's bottom edge at 700 and is clipped there.
    const int y = int(3.0f * std::sin(0.05f * float(t)) + 670.0f);
    fill_rect(FIELD_X, y, FIELD_W, 36, rgba(30, 80, 140, 230));
}

// n + 1 overlapping pieces; a broken ladder leaves out the odd pieces but keeps its top one.
void draw_ladder(const LadderDef& ladder) {
    // A ladder whose bottom lies above its top gives a negative length and n, and is skipped. A
    // length from 0 to 25 gives n = 0, which is one piece spanning the whole ladder.
    const int length = ladder.y_bottom - ladder.y_top;
    const int n = length / LADDER_PIECE;
    if (n < 0) return;
    const float piece = float(length) / float(n + 1);
    for (int k = 0; k <= n; k++) {
        // With n = 5, a broken ladder leaves out k = 1 and 3. k = 5 is odd but is the top piece,
        // so it stays, along with pieces 0, 2 and 4.
        if (ladder.broken && odd(k) && k < n) continue;
        // Each piece is drawn 4 pixels taller than its share, so neighbours overlap and no gap
        // shows between them.
        draw_sprite_rect(FRAME_LADDER, float(ladder.x + 5), float(ladder.y_top) + float(k) * piece + 58.0f,
                         30.0f, piece + 4.0f);
    }
}

// Both bounds are exclusive, so an x equal to an opening's edge counts as solid floor. The count
// is also capped at MAX_OPENINGS.
bool over_hole(const LevelDef& def, int x) {
    for (int i = 0; i < def.opening_count && i < MAX_OPENINGS; i++) {
        if (def.openings[i].x1 < x && x < def.openings[i].x2) return true;
    }
    return false;
}

// Tiles of up to 48 pixels follow the slope in steps; the floor is thicker and has holes.
void draw_platform(const LevelDef& def, const PlatformDef& p) {
    const bool floor = p.y1 == FLOOR_Y && p.y2 == FLOOR_Y;
    const float height = floor ? 40.0f : 22.0f;
    // The tile's y follows the slope at its midpoint. For a platform from x 100 to 300 rising from
    // y 200 to 260, the first tile spans 100..148, its midpoint is 124, and yc = 200 + 24 × 60 /
    // 200 = 207.2. The last tile spans 292..300 and is only 9 wide.
    for (int n = p.x1; n < p.x2; n += TILE_STEP) {
        const int e = std::min(n + TILE_STEP, int(p.x2));
        // The hole test uses the middle of a full 48-pixel step, even for a shorter last tile.
        if (floor && over_hole(def, n + TILE_STEP / 2)) continue;
        float yc = float(p.y1);
        if (p.x2 != p.x1) {
            yc = float(p.y1) + (float(n + e) * 0.5f - float(p.x1)) * float(p.y2 - p.y1) / float(p.x2 - p.x1);
        }
        // The width is one pixel wider than the step, so adjacent tiles overlap and leave no seam.
        draw_sprite_rect(FRAME_TILE, float(n + FIELD_X), yc + 57.0f, float(e - n + 1), height);
    }
}

// Ladders are drawn first, so platform tiles cover the ends of ladders where the two meet.
void draw_level(const LevelDef& def) {
    for (int i = 0; i < def.ladder_count && i < MAX_LADDERS; i++) draw_ladder(def.ladders[i]);
    for (int i = 0; i < def.platform_count && i < MAX_PLATFORMS; i++) draw_platform(def, def.platforms[i]);
}

void draw_items(const LevelDef& def, int t) {
    for (int i = 0; i < def.item_count && i < MAX_ITEMS; i++) {
        if (world.item_taken[i]) continue;
        const ItemDef& item = def.items[i];
        const float x = float(item.x + FIELD_X);
        const float y = float(item.y + FIELD_Y);
        if (item.kind == ITEM_HERRING_TIN) {
            // Only the item in the tin's current slot is shown, and only while the tin timer is
            // positive. Every other tin item stays hidden.
            if (world.tin_timer <= 0 || i != world.tin_slot) continue;
            // From 360 on, the tin is hidden in every other 6-tick block, so it blinks with a
            // 12-tick period.
            if (world.tin_timer >= 360 && !odd(t / 6)) continue;  // blinks before it goes
            draw_sprite(FRAME_TIN, 0, 255, x, y - 18.0f + 3.0f * std::sin(0.1f * float(t)), 36.0f);
        } else {
            // The item index in the phase makes neighbouring items bob out of step.
            const int frame = item.kind == ITEM_SHOVEL ? FRAME_SHOVEL : FRAME_FISH;
            draw_sprite(frame, 0, 255, x, y - 20.0f + 3.0f * std::sin(0.08f * float(t) + float(i)), 36.0f);
        }
    }
}

// On a hearts level Lumi moves along world.lumi_x, is mirrored when moving left, and shows the
// throw frame while lumi_throw_ticks is nonzero. On a climb level she stands at the level's fixed
// spot and cheers once the level is cleared.
void draw_lumi(const LevelDef& def, int t) {
    constexpr float LUMI_Y = 134.0f;
    const int wave = FRAME_LUMI_WAVE + (t / 20) % 2;
    if (is_hearts_level(def)) {
        const int frame = world.lumi_throw_ticks ? FRAME_LUMI_THROW : wave;
        draw_sprite(frame, world.lumi_dir < 0, 255, world.lumi_x + FIELD_X, LUMI_Y, 64.0f);
    } else {
        const int frame = world.phase == PHASE_LEVEL_CLEARED ? FRAME_LUMI_CHEER : wave;
        draw_sprite(frame, 0, 255, float(def.lumi.x + FIELD_X), LUMI_Y, 64.0f);
    }
}

// Shown 90 ticks, hidden 180.
void draw_call_for_help(const LevelDef& def, int t) {
    // The call is shown only while playing a climb level, during ticks 0..89 of each 270-tick
    // cycle.
    if (world.phase != PHASE_PLAYING || is_hearts_level(def) || (t / 90) % 3 != 0) return;
    draw_message(MSG_HELP, def.lumi.x + FIELD_X, 78, 0, 1, PINK);
}

// The bear's arm reaches down over 12 ticks, holds, and pulls back up over the last 12.
int grab_stage(int grab_ticks) {
    const float g = float(grab_ticks);
    float p = 1.0f;
    if (grab_ticks >= 45) p = (56.0f - g) / 12.0f;
    else if (grab_ticks <= 11) p = g / 12.0f;
    return std::min(4, int(4.0f * p + 0.5f));
}

void draw_villains(int t) {
    for (int s = 0; s < VILLAIN_SLOTS; s++) {
        const Villain& v = world.villains[s];
        // villain_look decides everything about the sprite, including whether it is drawn at all;
        // this loop only positions it on the field.
        const VillainLook look = villain_look(v, s, t);
        if (!look.drawn) continue;
        const float x = v.x + FIELD_X;
        const float y = v.y + FIELD_Y;
        draw_sprite(look.frame, look.flip, 255, x, y + look.dy, look.size);
        // Dark water over the orca's lower half: it is half submerged.
        if (v.type == VILLAIN_ORCA) draw_sprite_tinted(FRAME_GLOW, rgba(20, 60, 110, 200), x, y + 4.0f, 90.0f);
    }
}

void draw_gifts() {
    for (const Gift& g : world.gifts) {
        if (!g.active) continue;
        const int frame = g.kind == GIFT_HEART ? FRAME_HEART : FRAME_FISH;
        draw_sprite(frame, 0, 255, g.x + FIELD_X, g.y + FIELD_Y, 28.0f);
    }
}

void draw_hazards(const LevelDef& def) {
    // The octopus of world 2 throws sea urchins where the others throw snowballs.
    const bool urchins = def.world == 2 && !is_hearts_level(def);
    for (const Hazard& h : world.hazards) {
        if (!h.active) continue;
        const float x = h.x + FIELD_X;
        const float y = h.y + FIELD_Y;
        switch (h.kind) {
        case HAZARD_SNOWBALL:
            draw_sprite_rotated(urchins ? FRAME_SEA_URCHIN : FRAME_SNOWBALL, 255, x, y, 30.0f, h.angle, 0);
            break;
        case HAZARD_ICE_CUBE:
            draw_sprite(FRAME_ICE_CUBE, 0, 255, x, y, 32.0f);
            break;
        case HAZARD_ICICLE: {
            // It trembles before it falls.
            const float shake = h.hang_ticks ? 2.0f * std::sin(1.3f * float(h.hang_ticks)) : 0.0f;
            draw_sprite(FRAME_ICICLE, 0, 255, x + shake, y, 30.0f);
            break;
        }
        case HAZARD_ORCA:
            // The leaping orca points along its flight.
            draw_sprite_rotated(FRAME_LEAPING_ORCA, 255, x, y, 96.0f, h.vx < 0 ? 180.0f - h.angle : h.angle, 1);
            break;
        default:
            break;
        }
    }
}

void draw_hero(int t) {
    const Hero& hero = world.hero;
    const float x = hero.x + FIELD_X;
    const float y = hero.y + 32.0f;  // the hero's centre is 28 pixels above his feet
    const HeroLook look = hero_look(hero, world.phase, t);
    // The glow is drawn before the hero so it lies beneath his sprite.
    if (look.herring_glow) draw_glow(rgba(255, 200, 80, 120), x, y, 110.0f);
    draw_sprite(look.frame, look.flip, look.alpha, x, y + look.dy, 64.0f);
    if (look.back_shovel) draw_sprite_rotated(FRAME_SHOVEL, 255, x + 16.0f, y - 4.0f, 34.0f, 25.0f, 0);
}

void draw_particles() {
    for (const Particle& p : world.particles) {
        if (p.life <= 0.0f) continue;
        // Fades as its life runs out; a particle born without a life span is drawn solid.
        const float a = p.life_max > 0.0f ? std::min(1.0f, p.life / p.life_max) : 1.0f;
        const float x = p.x + FIELD_X;
        const float y = p.y + FIELD_Y;
        switch (p.kind) {
        case PARTICLE_SHARD:
            draw_sprite_tinted(FRAME_GLOW, rgba(240, 248, 255, int(230.0f * a)), x, y, 10.0f);
            break;
        case PARTICLE_DROP:
            draw_sprite_tinted(FRAME_GLOW, rgba(150, 210, 255, int(230.0f * a)), x, y, 10.0f);
            break;
        case PARTICLE_HEART:
            draw_sprite(FRAME_HEART, 0, int(255.0f * a), x, y, 18.0f);
            break;
        default:
            break;
        }
    }
}

// Pop-ups fade out over their last 20 ticks.
void draw_popups() {
    char text[24];
    for (const ScorePopup& p : world.popups) {
        if (!p.ticks) continue;
        // Counting down, 20 ticks left gives alpha 240 and 1 tick left gives 12. A pop-up at 0
        // ticks has already been skipped.
        const int alpha = p.ticks >= 21 ? 255 : 12 * p.ticks;
        std::snprintf(text, sizeof text, "+%d", p.points);
        draw_text_at(text, int(p.x + FIELD_X), int(p.y + FIELD_Y), 0, 1, rgba(255, 236, 140, alpha));
    }
}

void draw_reunited_pair(const LevelDef& def) {
    // Frames 0 and 1 alternate every 14 won ticks, beside a cheering Lumi.
    draw_sprite((world.won_ticks / 14) % 2, 0, 255, float(def.lumi.x - 30), 130.0f, 72.0f);
    draw_sprite(FRAME_LUMI_CHEER, 0, 255, float(def.lumi.x + 60), 130.0f, 72.0f);
}

void draw_bonus_counter(int t) {
    draw_message_fit(MSG_BONUS, 800, 4, 0, 1, LABEL, 140);
    char bonus[16];
    std::snprintf(bonus, sizeof bonus, "%d", world.bonus);
    // The number's colour comes from bonus_colour, so it turns red at regular intervals once the
    // bonus falls to 1000 or below.
    draw_text(bonus, 0, 1, bonus_colour(world.bonus, t), 800.0f, 20.0f, 1.35f);
}

void draw_hearts_counter() {
    char text[32];
    draw_message_fit(MSG_HEARTS, 800, 4, 0, 1, LABEL, 160);
    std::snprintf(text, sizeof text, "%d / %d", world.hearts_caught, world.hearts_needed);
    draw_text(text, 0, 1, WHITE, 790.0f, 20.0f, 1.35f);
    draw_sprite(FRAME_HEART, 0, 255, 880.0f, 32.0f, 22.0f);
}

void draw_status_bar(const LevelDef& def, int t) {
    char score[16];
    fill_rect(0, 0, CANVAS_W, 52, rgba(16, 22, 34, 225));
    draw_message_fit(MSG_SCORE, 20, 4, 0, 0, LABEL, 140);
    std::snprintf(score, sizeof score, "%d", world.score);
    draw_text(score, 0, 0, WHITE, 18.0f, 20.0f, 1.35f);
    // The clamp keeps a negative or large life count within 0..MAX_LIFE_ICONS.
    const int icons = std::clamp(int(world.lives), 0, MAX_LIFE_ICONS);
    for (int i = 0; i < icons; i++) draw_sprite(FRAME_HERO_STAND, 0, 255, 180.0f + 30.0f * float(i), 30.0f, 40.0f);
    // world.level counts from 0, so the caption shows it plus one, out of LEVEL_COUNT.
    draw_message_fit(MSG_LEVEL_OF, 480, 4, 0, 1, LABEL, MESSAGE_MAX_WIDTH, format_int(world.level + 1),
                     format_int(LEVEL_COUNT));
    draw_message_fit(MSG_WORLD_NAME + def.world, 480, 26, 0, 1, GOLD, 300);
    if (is_hearts_level(def)) draw_hearts_counter();
    else draw_bonus_counter(t);
}

void draw_intro_card(const LevelDef& def) {
    draw_band(214, 176);
    draw_message(MSG_LEVEL_CARD, 500, 224, 0, 1, CREAM, format_int(world.level + 1));
    draw_message_fit(MSG_WORLD_NAME + def.world, 500, 258, 1, 1, GOLD, 940);
    if (is_hearts_level(def)) {
        draw_message_fit(MSG_CATCH_HEARTS, 500, 336, 0, 1, CREAM, 940, format_int(world.hearts_needed));
    } else {
        draw_message_fit(MSG_CLIMB_UP, 500, 336, 0, 1, CREAM, 940);
    }
}

void draw_life_lost_card() {
    // The clamp keeps any out-of-range cause within the six-entry message table.
    const int cause = std::clamp(int(world.death_cause), 0, 5);
    draw_band(230, 90);
    // The hearts-lost sentence is the longest and goes in the small size.
    draw_message(DEATH_MESSAGES[cause], 500, 248, cause != CAUSE_HEARTS_LOST, 1, rgba(255, 180, 160));
}

void draw_level_cleared_card(const LevelDef& def, int t) {
    draw_band(200, 150);
    draw_message(MSG_HAPPY, 500, 214, 1, 1, GOLD);
    draw_message(MSG_BONUS_POINTS, 500, 272, 0, 1, CREAM, format_int(world.bonus));
    // After a climb level the world's villain carries Rovo Lumi off again (not after the last one).
    if (t >= 151 && !is_hearts_level(def) && world.level <= 13) {
        draw_message_fit(MSG_TAKEN_AGAIN + def.world, 500, 306, 0, 1, PINK, 940);
    }
}

void draw_phase_texts(const LevelDef& def, int t) {
    switch (world.phase) {
    case PHASE_INTRO: draw_intro_card(def); break;
    // Each card waits a little after its phase starts: 20 ticks after a life is lost, 30 after a
    // level is cleared.
    case PHASE_LIFE_LOST: if (t >= 21) draw_life_lost_card(); break;
    case PHASE_LEVEL_CLEARED: if (t >= 31) draw_level_cleared_card(def, t); break;
    default: break;
    }
}

void draw_ending_picture() {
    // The translucent fill darkens the finished scene under the picture rather than hiding it.
    fill_rect(0, 0, CANVAS_W, CANVAS_H, rgba(8, 14, 20, 120));
    draw_glow(rgba(255, 220, 120, 110), 500.0f, 300.0f, 620.0f);
    draw_hug_picture(500, 120, 380);
    draw_band(536, 160);
    draw_message(MSG_SAVED, 500, 550, 1, 1, GOLD);
    draw_message_fit(MSG_CLOSING, 500, 612, 0, 1, WHITE, 940);
    draw_message(MSG_POINTS, 500, 648, 0, 1, rgba(255, 236, 200), format_int(world.score));
}

}  // namespace

// The last thousand points blink red as a warning.
uint32_t bonus_colour(int bonus, int t) { return bonus <= 1000 && odd(t / 15) ? WARNING : WHITE; }

// The checks run in order of precedence: dazed when a life is lost, then climbing, then shovel,
// jump, walk and stand. Speeds of 0.4 or less count as standing, and walking cycles frames 3 to 6
// every 7 ticks. The herring glow is set only after the ladder check, so it never shows while
// climbing, but it can accompany the shovel.
HeroLook hero_look(const Hero& hero, int phase, int t) {
    HeroLook look = {FRAME_HERO_STAND, 255, hero.facing < 0, 0.0f, 0, 0};
    if (phase == PHASE_LIFE_LOST) {
        look.frame = FRAME_HERO_DAZED;
        look.dy = 10.0f;
        return look;
    }
    if (hero.ladder >= 0) {
        look.frame = FRAME_HERO_CLIMB + (hero.walk_ticks / 10) % 2;
        look.flip = 0;  // seen from behind
        look.back_shovel = hero.shovel_ticks && (hero.shovel_ticks > 90 || odd(t / 4));
        return look;
    }
    // The last 90 ticks of a power blink as a warning that it is running out.
    look.herring_glow = hero.herring_ticks && (hero.herring_ticks > 90 || odd(t / 5));
    if (hero.shovel_ticks) {
        look.frame = FRAME_HERO_SHOVEL + (t / 9) % 2;
        // In the shovel's last 89 ticks the sprite drops to alpha 120 in every other 4-tick block.
        look.alpha = hero.shovel_ticks <= 89 && odd(t / 4) ? 120 : 255;
    } else if (hero.airborne) {
        look.frame = FRAME_HERO_JUMP;
    } else if (std::fabs(hero.vx) > 0.4f) {
        look.frame = 3 + (hero.walk_ticks / 7) % 4;
    }
    return look;
}

VillainLook villain_look(const Villain& v, int slot, int t) {
    VillainLook look = {0, 0, 0.0f, 96.0f, 0};
    // The slot is checked before anything else, so WALRUS_SIZE is never indexed out of range.
    // Stunned villains are not drawn at all.
    if (!v.active || v.stun_ticks != 0 || slot < 0 || slot >= VILLAIN_SLOTS) return look;
    look.drawn = 1;
    switch (v.type) {
    case VILLAIN_BEAR:
        if (slot == VILLAIN_THROWER) {
            look.frame = v.timer >= 21 ? 17 : 16;
            look.dy = -46.0f;
        } else if (v.grab_ticks > 0) {
            look.frame = 42 + grab_stage(v.grab_ticks);
            look.dy = 20.0f;
            look.size = 144.0f;
            look.flip = v.grab_side < 0;
        } else {
            look.frame = 19 + (t / 12) % 2;
            look.dy = -36.0f;
            look.flip = v.dir < 0;
        }
        break;
    case VILLAIN_WALRUS:
        if (slot == VILLAIN_THROWER && v.timer >= 21) {
            look.frame = 23;
            look.dy = -37.72f;
            look.size = 92.0f;
        } else {
            look.frame = 21 + (t / 14) % 2;
            look.size = WALRUS_SIZE[slot];
            // The offset scales with size: 92 gives -37.72, the same as the throwing pose, and 70
            // gives -28.7.
            look.dy = -0.41f * look.size;
            look.flip = slot != VILLAIN_THROWER && v.dir < 0;
        }
        break;
    case VILLAIN_ORCA:
        // Only the thrower slot shows an orca; the leaping orca is drawn among the hazards
        // instead.
        if (slot != VILLAIN_THROWER) {
            look.drawn = 0;
            break;
        }
        look.frame = v.timer >= 21 ? 25 : 24;
        // A throwing orca sits fixed at -40. Otherwise it bobs between -30 and -22.
        look.dy = -26.0f - (v.timer >= 21 ? 14.0f : 4.0f * std::sin(0.08f * float(t)));
        look.size = 110.0f;
        break;
    case VILLAIN_OCTOPUS:
        // A throwing octopus shows frame 28. Otherwise it alternates frames 26 and 27 every 16
        // ticks.
        look.frame = v.timer > 20 ? 28 : 26 + (t / 16) % 2;
        look.dy = -40.0f;
        look.size = 92.0f;
        break;
    default:
        look.drawn = 0;
        break;
    }
    return look;
}

// Layers go back to front. While the game is won, Lumi, villains, hazards and the hero are left
// out and the reunited pair is drawn instead. The clip is lifted before the status bar, which lies
// above the field. t is clamped to 0 so a negative phase clock drives no animation backwards.
void draw_game_scene() {
    const LevelDef& def = current_level();
    const int t = std::max(0, int(world.phase_ticks));
    const bool won = world.phase == PHASE_GAME_WON;
    draw_background_and_clip(def);
    draw_water(t);
    draw_level(def);
    draw_items(def, t);
    if (!won) draw_lumi(def, t);
    draw_call_for_help(def, t);
    if (!won) draw_villains(t);
    draw_gifts();
    if (!won) draw_hazards(def);
    if (!won) draw_hero(t);
    draw_particles();
    draw_popups();
    if (won) draw_reunited_pair(def);
    SDL_RenderSetClipRect(render_context(), nullptr);
    draw_status_bar(def, t);
    draw_phase_texts(def, t);
}

// The overlays are drawn after the whole scene. Pause and game over can both show at once, and the
// ending picture covers everything once 240 won ticks have passed.
void draw_playing_screen() {
    draw_game_scene();
    if (paused) {
        draw_band(300, 80);
        draw_message(MSG_PAUSE, 500, 316, 1, 1, WHITE);
    }
    if (world.phase == PHASE_GAME_OVER) {
        draw_band(300, 90);
        draw_message(MSG_GAME_OVER, 500, 318, 1, 1, WHITE);
    }
    if (world.phase == PHASE_GAME_WON && world.won_ticks > 240) draw_ending_picture();
}

// title.cpp: the title screen between games: slide show, title, story and top-ten pages, credits.
#include "gfx/title.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "app/records.h"
#include "app/screens.h"
#include "gfx/images.h"
#include "gfx/render.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"

int32_t title_roll_ticks = 0;

namespace {

constexpr int SLIDE_TICKS = 480;  // each background shows 8 s
constexpr int FADE_START = 420;   // the next one fades in over the last second
constexpr int PAGE_TICKS = 420;   // story and top ten take turns every 7 s
constexpr int BLINK_TICKS = 30;   // the start prompt: half a second on, half off

constexpr int FRAME_SNOWBALL = 30;
constexpr int FRAME_HEART = 33;

constexpr Rgba32 WHITE = rgba(255, 255, 255);
constexpr Rgba32 GOLD = rgba(255, 222, 120);
constexpr Rgba32 CREAM = rgba(255, 236, 200);
constexpr Rgba32 MUTED = rgba(225, 210, 200);

// Message numbers of the texts this screen draws.
enum : int {
    MSG_RUSSIAN_LINE = 0, MSG_LANGUAGE_NAME = 1, MSG_STORY = 3, MSG_CONTROLS = 4, MSG_LANGUAGE_KEY = 7,
    MSG_BEST_HEROES = 8, MSG_LEVEL_N = 9, MSG_PRESS_ENTER = 10, MSG_CREDITS = 11,
};

// The title image of the current language, made lazily and replaced after a language change.
struct TitleImage {
    SDL_Texture* texture;
    int language;  // -1 before the first one is made
    int w, h;
};
TitleImage title_image = {nullptr, -1, 0, 0};

void ensure_title_image() {
    const int language = current_language;
    if (title_image.language == language) return;
    if (title_image.texture) SDL_DestroyTexture(title_image.texture);
    title_image = {nullptr, language, 0, 0};
    if (language < 0 || language >= LANGUAGE_COUNT) return;
    const LanguageRecord& record = LANGUAGES[language];
    if (!record.title_png) return;
    title_image.texture = load_embedded_image(record.title_png, record.title_png_size);
    if (title_image.texture) {
        SDL_QueryTexture(title_image.texture, nullptr, nullptr, &title_image.w, &title_image.h);
    }
}

// The world backgrounds enlarged by 1.15 and centred cover the whole canvas.
void draw_slide(int index, int alpha) {
    SDL_Texture* bg = background_texture(index);
    if (!bg) return;
    const SDL_Rect dst = {-52, 0, 1104, CANVAS_H};
    SDL_SetTextureAlphaMod(bg, Uint8(alpha));
    SDL_RenderCopy(render_context(), bg, nullptr, &dst);
    SDL_SetTextureAlphaMod(bg, 255);
}

void draw_slide_show(int t) {
    const int b = (t / SLIDE_TICKS) % 4;
    const int phase = t % SLIDE_TICKS;
    draw_slide(b, 255);
    if (phase > FADE_START) draw_slide(b + 1, (phase - FADE_START) * 255 / 60);
}

// Darkens the sky under the title: alpha 190 at the top down to 15 at row 200.
void draw_top_shade() {
    for (int i = 0; i < 26; i++) fill_rect(0, 8 * i, CANVAS_W, 8, rgba(8, 12, 28, 190 - 7 * i));
}

// Returns the top of the text area below the title.
int draw_title_block() {
    if (current_language == 0) {
        draw_logo(500, 12, 210);  // the logo carries this language's title
        return 222;
    }
    const TitleLayout layout = title_layout(draw_title_image(-2000, 0, 104));
    draw_hug_picture(layout.hug_centre_x, 22, 160);
    draw_title_image(layout.title_x, layout.title_y, layout.title_h);
    return 190;
}

// A blue-over-yellow flag with its line of text.
void draw_russian_line(int top) {
    fill_rect(370, top, 260, 15, rgba(0, 87, 183, 240));
    fill_rect(370, top + 15, 260, 15, rgba(255, 215, 0, 240));
    draw_message(MSG_RUSSIAN_LINE, 500, top + 3, 0, 1, WHITE);
}

void draw_story_page() {
    draw_message_fit(MSG_STORY, 500, 320, 0, 1, GOLD, 940);
    const int control_y[3] = {380, 414, 448};
    for (int i = 0; i < 3; i++) draw_message_fit(MSG_CONTROLS + i, 500, control_y[i], 0, 1, CREAM, 940);
    // The language's own name, in its own script.
    draw_message(MSG_LANGUAGE_KEY, 500, 506, 0, 1, rgba(255, 190, 175), message_ref(MSG_LANGUAGE_NAME));
    draw_sprite(FRAME_SNOWBALL, 0, 230, 60.0f, 526.0f, 44.0f);
    draw_sprite(FRAME_HEART, 0, 230, 110.0f, 526.0f, 44.0f);
    draw_sprite(FRAME_SNOWBALL, 0, 230, 940.0f, 526.0f, 44.0f);
    draw_sprite(FRAME_HEART, 0, 230, 890.0f, 526.0f, 44.0f);
}

void draw_high_score_page() {
    char rank[8];
    char score[16];
    draw_message(MSG_BEST_HEROES, 500, 298, 1, 1, GOLD);
    for (int i = 0; i < HIGH_SCORE_COUNT; i++) {
        const HighScoreEntry& entry = high_scores[i];
        const int y = 348 + 22 * i;
        std::snprintf(rank, sizeof rank, "%2d.", i + 1);
        std::snprintf(score, sizeof score, "%d", entry.score);
        draw_text_at(rank, 250, y, 0, 2, MUTED);
        draw_text_at(entry.name, 266, y, 0, 0, WHITE);
        draw_text_at(score, 560, y, 0, 2, GOLD);
        draw_message_fit(MSG_LEVEL_N, 600, y, 0, 0, MUTED, 200, format_int(entry.level));
    }
}

// The two heroes cheer in opposite phase, swapping frames every 12 ticks.
void draw_cheering_heroes(int t) {
    draw_sprite((t / 12) % 2, 0, 255, 80.0f, 606.0f, 130.0f);
    draw_sprite((t / 12 + 1) % 2, 1, 255, 920.0f, 606.0f, 130.0f);
}

}  // namespace

// The hug picture (138 wide) and the title 6 pixels to its right are one block centred on x 500
// and y 102; a long title is shrunk to keep the block within 960 pixels.
TitleLayout title_layout(int measured_width) {
    int w = measured_width;
    int h = 104;
    if (w >= 817) {
        h = 84864 / w;  // 816 x 104 / w: drawn about 816 wide
        w = 816;
    }
    return TitleLayout{(856 - w) / 2 + 69, (856 - w) / 2 + 144, 102 - h / 2, h};
}

int draw_title_image(int x, int y, int height) {
    ensure_title_image();
    const int width = title_image.h > 0 ? height * title_image.w / title_image.h : 0;
    if (x < -999 || !title_image.texture) return width;
    const SDL_Rect dst = {x, y, width, height};
    SDL_RenderCopy(render_context(), title_image.texture, nullptr, &dst);
    return width;
}

void advance_title_roll() { title_roll_ticks++; }

// Crosses the screen every 1200 / 2.2 ticks (about 9 s), turning 7 degrees per tick.
void draw_rolling_snowball() {
    const int n = title_roll_ticks;
    const float x = float(std::fmod(double(n) * 2.2, 1200.0) - 100.0);
    // The angle is taken modulo a full turn so it keeps its precision however long the title runs.
    const float angle = float(std::fmod(7.0 * double(n), 360.0));
    draw_sprite_rotated(FRAME_SNOWBALL, 255, x, 596.0f, 40.0f, angle, 0);
}

void draw_title_screen() {
    const int t = ui_ticks < 0 ? 0 : ui_ticks;
    draw_slide_show(t);
    draw_top_shade();
    draw_rolling_snowball();
    const int text_top = draw_title_block();
    if (get_locale_is_russian()) draw_russian_line(text_top);
    draw_band(290, 290);
    if ((t / PAGE_TICKS) % 2) draw_high_score_page();
    else draw_story_page();
    draw_band(600, 64);
    if ((t / BLINK_TICKS) % 2) draw_message(MSG_PRESS_ENTER, 500, 608, 1, 1, GOLD);
    draw_cheering_heroes(t);
    fill_rect(0, 702, CANVAS_W, 34, rgba(8, 12, 28, 170));
    draw_message_fit(MSG_CREDITS, 500, 708, 0, 1, MUTED, 960);
}

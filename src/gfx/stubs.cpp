// Temporary stand-ins until the drawing code lands; delete when the real definitions exist.
#include "gfx/render.h"
#include "gfx/images.h"
#include "gfx/scene.h"
#include "gfx/title.h"
// Set only by init_graphics. render_context returns whatever was stored last, or nullptr before
// the first call.
static SDL_Renderer* context = nullptr;
int32_t title_roll_ticks = 0;
void init_graphics(SDL_Renderer* renderer) { context = renderer; }
SDL_Renderer* render_context() { return context; }
// The image loader and the texture getters all return nullptr, so callers that check for a missing
// texture skip their drawing.
SDL_Texture* load_embedded_image(const unsigned char*, int) { return nullptr; }
SDL_Texture* sheet_texture() { return nullptr; }
SDL_Texture* font_small_texture() { return nullptr; }
SDL_Texture* font_large_texture() { return nullptr; }
// Each of these drawing calls takes its arguments and draws nothing.
void draw_sprite(int, int, int, float, float, float) {}
void draw_sprite_rect(int, float, float, float, float) {}
void draw_sprite_tinted(int, Rgba32, float, float, float) {}
void draw_sprite_rotated(int, int, float, float, float, float, int) {}
void draw_glow(Rgba32, float, float, float) {}
void fill_rect(int, int, int, int, Rgba32) {}
void draw_band(int, int) {}
void draw_logo(int, int, int) {}
void draw_hug_picture(int, int, int) {}
SDL_Texture* background_texture(int) { return nullptr; }
void draw_game_scene() {}
void draw_playing_screen() {}
void draw_title_screen() {}
// Reports a width of 0 for any height, and draws nothing.
int draw_title_image(int, int, int) { return 0; }
// The roll counter still advances by one per call, even though draw_rolling_snowball here draws
// nothing.
void advance_title_roll() { title_roll_ticks++; }
void draw_rolling_snowball() {}

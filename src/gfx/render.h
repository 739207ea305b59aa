// render.h: the drawing primitives every screen is made of, and the resident textures.
//
// All coordinates are in the logical canvas of 1000 x 736 pixels. Colours are Rgba32: red in the
// low byte, alpha in the high byte, written 0xAABBGGRR.
#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

using Rgba32 = uint32_t;

inline constexpr int CANVAS_W = 1000;
inline constexpr int CANVAS_H = 736;

// Stores the renderer, sets linear filtering and creates the six resident textures.
void init_graphics(SDL_Renderer* renderer);
SDL_Renderer* render_context();

// Decodes an embedded PNG or JPEG (four channels forced) into a static ABGR8888 texture with
// blending on; nullptr (and one log line) when the bytes do not decode.
SDL_Texture* load_embedded_image(const unsigned char* bytes, int length);
// A static ABGR8888 texture of w x h with blending on, filled from RGBA bytes (pitch w x 4), or
// left without image data when pixels is nullptr; nullptr when SDL refuses the texture.
SDL_Texture* texture_from_rgba(const unsigned char* pixels, int w, int h);

// The resident textures (nullptr where the image failed to decode).
SDL_Texture* sheet_texture();
SDL_Texture* font_small_texture();
SDL_Texture* font_large_texture();
SDL_Texture* logo_texture();
SDL_Texture* hug_texture();

void draw_sprite(int frame, int flip, int alpha, float x, float y, float size);
void draw_sprite_rect(int frame, float x, float y, float w, float h);
void draw_sprite_tinted(int frame, Rgba32 colour, float x, float y, float size);
void draw_sprite_rotated(int frame, int alpha, float x, float y, float size, float angle, int flip);
void draw_glow(Rgba32 colour, float x, float y, float size);
void fill_rect(int x, int y, int w, int h, Rgba32 colour);
void draw_band(int y, int h);
void draw_logo(int centre_x, int top_y, int height);
void draw_hug_picture(int centre_x, int top_y, int height);

// Packs a colour the way every drawing call takes it.
constexpr Rgba32 rgba(int r, int g, int b, int a = 255) {
    return uint32_t(r & 255) | uint32_t(g & 255) << 8 | uint32_t(b & 255) << 16 | uint32_t(a & 255) << 24;
}

// gfx_canvas.h: a 1000 x 736 software canvas for the drawing tests, and a sprite sheet of solid
// colours that says which frame covers a pixel.
#pragma once

#include <SDL.h>

#include <cstdint>

struct Pixel { int r, g, b; };

// Creates the surface, the software renderer and the resident textures once per process.
void canvas_init();
void canvas_clear(int r = 0, int g = 0, int b = 0);
// Flushes the renderer's queue and reads one canvas pixel.
Pixel canvas_pixel(int x, int y);
bool canvas_save_bmp(const char* path);

// Overwrites the sheet so that every frame f is an opaque square of frame_colour(f): a sprite's
// pixels then name its frame.
void use_solid_sheet();
// Puts the real art back (for pictures meant to be looked at).
void use_art_sheet();
Pixel frame_colour(int frame);
// The frame whose solid colour the pixel shows (within 3 per channel), or -1.
int frame_at(int x, int y);

// Fills a texture (ABGR8888, static) with one opaque colour.
void paint_texture(SDL_Texture* texture, int r, int g, int b);

bool near(Pixel p, Pixel q, int tolerance = 2);
// What SDL's blend gives for colour c at alpha a over the pixel under.
Pixel blend(Pixel under, Pixel c, int a);

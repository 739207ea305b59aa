// images.h: the sprite sheet's frame table and the cache of world backgrounds.
#pragma once

#include <cstdint>

struct SDL_Texture;

struct SpriteFrame { int16_t x, y, w, h; };  // rectangle of the sprite sheet, pixels

inline constexpr int SPRITE_FRAME_COUNT = 47;
inline constexpr int SHEET_W = 2048;
inline constexpr int SHEET_H = 1664;
inline constexpr int FRAME_GLOW = 40;        // the soft white dot behind glows, spray and shadows

extern const SpriteFrame SPRITE_FRAMES[SPRITE_FRAME_COUNT];

// The 960 x 640 background of world & 3, decoded on first use into a three-slot cache.
SDL_Texture* background_texture(int world);

// How many times a background has been decoded since start-up (each cache miss decodes once).
int background_decode_count();
// Destroys the cached backgrounds and empties the cache, as at start-up.
void clear_background_cache();

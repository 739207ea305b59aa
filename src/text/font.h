// font.h: the codepoint font for numbers and names, the same in every language.
#pragma once

#include <cstdint>

#include "gfx/render.h"

inline constexpr int FONT_GLYPH_COUNT = 791;
inline constexpr int FONT_QUESTION_MARK = 31;  // glyph index of "?"

// The generated font tables: codepoints in ascending order, and per size (small, large) each
// glyph cell's left x and top y in the atlas (atlas pixels) and its advance a (canvas pixels; the
// cell is 2a atlas pixels wide and overlaps its neighbours by 5 canvas pixels when drawn).
extern const uint32_t FONT_CODEPOINTS[FONT_GLYPH_COUNT];
extern const int16_t FONT_SMALL_X[FONT_GLYPH_COUNT];
extern const int16_t FONT_SMALL_Y[FONT_GLYPH_COUNT];
extern const int16_t FONT_SMALL_ADVANCE[FONT_GLYPH_COUNT];
extern const int16_t FONT_LARGE_X[FONT_GLYPH_COUNT];
extern const int16_t FONT_LARGE_Y[FONT_GLYPH_COUNT];
extern const int16_t FONT_LARGE_ADVANCE[FONT_GLYPH_COUNT];

// Decodes one character; *consumed gets the bytes used (1..3). Undecodable bytes give '?'.
uint32_t next_codepoint(const char* text, int* consumed);
int glyph_index(uint32_t codepoint);
int measure_text(const char* text, int large);
int draw_text(const char* text, int large, int align, Rgba32 colour, float x, float y, float scale);
int draw_text_at(const char* text, int x, int y, int large, int align, Rgba32 colour);

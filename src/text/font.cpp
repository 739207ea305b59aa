// font.cpp: the codepoint font: UTF-8 decoding, glyph lookup, measuring and drawing of free text
// (numbers and names) from the small and large font atlases.
#include "text/font.h"

#include <SDL.h>

namespace {

// columns: cell x, cell y, advance, cell height in the atlas, drawn cell height at scale 1
struct FontTables {
    const int16_t* x;
    const int16_t* y;
    const int16_t* advance;
    int atlas_height;
    float drawn_height;
};
const FontTables FONTS[2] = {
    {FONT_SMALL_X, FONT_SMALL_Y, FONT_SMALL_ADVANCE, 56, 28},
    {FONT_LARGE_X, FONT_LARGE_Y, FONT_LARGE_ADVANCE, 94, 47},
};

const int OVERLAP = 5;  // canvas pixels by which neighbouring cells overlap

const FontTables& font_for(int large) { return FONTS[large ? 1 : 0]; }

}  // namespace

uint32_t next_codepoint(const char* text, int* consumed) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(text);
    *consumed = 1;
    if (b[0] < 0x80) return b[0];
    if (b[0] >= 0xC0 && b[0] <= 0xDF && b[1] != 0) {
        *consumed = 2;
        return uint32_t(b[0] & 0x1F) << 6 | (b[1] & 0x3F);
    }
    if (b[0] >= 0xE0 && b[0] <= 0xEF && b[1] != 0 && b[2] != 0) {
        *consumed = 3;
        return uint32_t(b[0] & 0x0F) << 12 | uint32_t(b[1] & 0x3F) << 6 | (b[2] & 0x3F);
    }
    return '?';  // a stray continuation byte, a four-byte lead, or a sequence cut short
}

int glyph_index(uint32_t codepoint) {
    int lo = 0, hi = FONT_GLYPH_COUNT - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (FONT_CODEPOINTS[mid] == codepoint) return mid;
        if (FONT_CODEPOINTS[mid] < codepoint)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return FONT_QUESTION_MARK;
}

int measure_text(const char* text, int large) {
    const FontTables& font = font_for(large);
    int w = OVERLAP;
    if (!text) return w;
    for (const char* p = text; *p;) {
        int n = 1;
        w += font.advance[glyph_index(next_codepoint(p, &n))] - OVERLAP;
        p += n;
    }
    return w;
}

int draw_text(const char* text, int large, int align, Rgba32 colour, float x, float y, float scale) {
    const FontTables& font = font_for(large);
    float width = float(measure_text(text, large)) * scale;
    float pen = align == 1 ? x - width / 2 : align == 2 ? x - width : x;
    SDL_Renderer* renderer = render_context();
    SDL_Texture* atlas = large ? font_large_texture() : font_small_texture();
    if (text && renderer && atlas) {
        SDL_SetTextureColorMod(atlas, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
        SDL_SetTextureAlphaMod(atlas, (colour >> 24) & 255);
        for (const char* p = text; *p;) {
            int n = 1;
            int i = glyph_index(next_codepoint(p, &n));
            p += n;
            int a = font.advance[i];
            SDL_Rect source = {font.x[i], font.y[i], 2 * a, font.atlas_height};
            SDL_FRect target = {pen, y, float(a) * scale, font.drawn_height * scale};
            SDL_RenderCopyF(renderer, atlas, &source, &target);
            pen += float(a - OVERLAP) * scale;
        }
    }
    return int(width);
}

int draw_text_at(const char* text, int x, int y, int large, int align, Rgba32 colour) {
    return draw_text(text, large, align, colour, float(x), float(y), 1.0f);
}

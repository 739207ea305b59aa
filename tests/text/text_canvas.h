// text_canvas.h: a software renderer on an ARGB8888 surface with the game's textures, so that tests
// can look at the pixels text leaves behind.
#pragma once

#include <SDL.h>

#include "gfx/render.h"
#include "text/language.h"

// Made once per test program: decoding the resident images takes a while under the sanitizers.
struct TextCanvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    static TextCanvas& get() {
        static TextCanvas canvas;
        if (!canvas.renderer) {
            canvas.surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
            canvas.renderer = SDL_CreateSoftwareRenderer(canvas.surface);
            init_graphics(canvas.renderer);
        }
        return canvas;
    }

    void clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
    }

    uint32_t alpha(int x, int y) const {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        return row[x] >> 24;
    }

    // The columns [first, last] that hold any drawn pixel in rows [y0, y1); first > last when empty.
    void ink_columns(int y0, int y1, int* first, int* last) const {
        *first = CANVAS_W;
        *last = -1;
        for (int y = y0 < 0 ? 0 : y0; y < y1 && y < CANVAS_H; y++)
            for (int x = 0; x < CANVAS_W; x++)
                if (alpha(x, y) > 0) {
                    if (x < *first) *first = x;
                    if (x > *last) *last = x;
                }
    }

    bool any_ink(int x0, int x1, int y0, int y1) const {
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if (alpha(x, y) > 0) return true;
        return false;
    }
};

// Restores the language after a test that changes it.
struct LanguageGuard {
    int saved = current_language;
    ~LanguageGuard() { current_language = saved; }
};

inline int language_index(const char* code) {
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        if (SDL_strcmp(language_code(i), code) == 0) return i;
    return -1;
}

// window.cpp: the one desktop window, sized from --skala or the desktop height, and its renderer.
#include "app/window.h"

#include <SDL.h>

#include "gfx/render.h"

float display_scale_for_height(int desktop_height) {
    if (desktop_height >= 1592) return 2.0f;
    if (desktop_height < 1151) return 1.0f;
    return 1.4f;
}

float choose_display_scale(int32_t scale) {
    // A factor below 1 (0, or a negative --skala) would make no usable window: choose from the
    // desktop as for 0.
    if (scale >= 1) return static_cast<float>(scale);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1.0f;
    return display_scale_for_height(mode.h);
}

bool create_window_and_renderer(float scale, const char* title, int32_t fullscreen,
                                SDL_Window** window, SDL_Renderer** renderer) {
    int w = static_cast<int>(static_cast<float>(CANVAS_W) * scale);
    int h = static_cast<int>(scale * static_cast<float>(CANVAS_H));
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    *window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (*window == nullptr) return false;
    *renderer = SDL_CreateRenderer(*window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (*renderer == nullptr) *renderer = SDL_CreateRenderer(*window, -1, 0);
    return *renderer != nullptr;
}

// window.h: the desktop window, its size from the display, and the renderer.
#pragma once

#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;

float choose_display_scale(int32_t scale);
float display_scale_for_height(int desktop_height);  // the rule behind the automatic scale
bool create_window_and_renderer(float scale, const char* title, int32_t fullscreen,
                                SDL_Window** window, SDL_Renderer** renderer);

// wintitle.h: the fullscreen toggle and the scrolling, localised window title.
#pragma once

#include <cstdint>

struct SDL_Window;

void toggle_fullscreen(SDL_Window* window, int32_t* fullscreen);
void build_window_title();
void refresh_window_title(SDL_Window* window, bool force);
void set_native_window_title(SDL_Window* window, const char* text, const char* icon_text);

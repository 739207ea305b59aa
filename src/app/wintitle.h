// wintitle.h: the fullscreen toggle and the scrolling, localised window title.
#pragma once

#include <cstdint>

struct SDL_Window;

void toggle_fullscreen(SDL_Window* window, int32_t* fullscreen);
void build_window_title();
void refresh_window_title(SDL_Window* window, bool force);
void set_native_window_title(SDL_Window* window, const char* text, const char* icon_text);

// The title's pieces, exposed for tests: the UTF-8 stepping rule and width estimate, the built text,
// and one step of the ticker for a title bar of `budget` pixels.
int title_char_length(const char* s);
int title_char_width(const char* s);
const char* window_title();
bool next_title_view(int budget, bool force, char* out, int out_size);

// screens.h: the title, playing and name-entry screens and what one tick does on each.
#pragma once

#include <cstdint>

#include "app/input.h"

struct SDL_Window;

enum AppScreen : int32_t { SCREEN_TITLE = 0, SCREEN_PLAYING = 1, SCREEN_NAME_ENTRY = 2 };

inline constexpr int NAME_MAX_BYTES = 11;

extern int32_t app_screen;
extern int32_t paused;
extern int32_t ui_ticks;        // one per tick on every screen; the title screen's clock
extern char typed_name[16];
extern int32_t new_entry_rank;  // index the finished game's score goes to, or -1

void screen_tick(InputBits tick_bits, InputBits prev_tick_bits, bool confirm);
void draw_name_entry_screen();
void abandon_game();
void name_entry_append(const char* text);
void name_entry_backspace();
void commit_name_entry();
void cycle_language(SDL_Window* window, bool backwards);  // the L key on the title screen

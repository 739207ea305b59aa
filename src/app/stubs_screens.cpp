// Temporary stand-ins for the screens, the files and the window title; delete when they land.
#include "app/records.h"
#include "app/screens.h"
#include "app/wintitle.h"

// Only the screen changes here; the pause flag, the title clock and the music keep their values.
int32_t app_screen = SCREEN_TITLE;
int32_t paused = 0;
int32_t ui_ticks = 0;
char typed_name[16] = "";
int32_t new_entry_rank = -1;
void screen_tick(InputBits, InputBits, bool) {}
void draw_name_entry_screen() {}
void abandon_game() { app_screen = SCREEN_TITLE; }
void name_entry_append(const char*) {}
void name_entry_backspace() {}
void commit_name_entry() {}
// Does nothing, so the language, the settings file and the window title all stay as they were.
void cycle_language(bool) {}

// Zero-filled as a global, with every name empty and every score 0. Nothing here fills or saves
// it.
HighScoreEntry high_scores[HIGH_SCORE_COUNT];
void install_default_high_scores() {}
void load_high_scores() {}
void save_high_scores() {}
bool read_language_setting(char*, int) { return false; }
void write_language_setting(const char*) {}

// Flips the flag between 0 and 1 and leaves the window as it is.
void toggle_fullscreen(SDL_Window*, int32_t* fullscreen) { *fullscreen = !*fullscreen; }
void build_window_title() {}
void refresh_window_title(SDL_Window*, bool) {}
void set_native_window_title(SDL_Window*, const char*, const char*) {}

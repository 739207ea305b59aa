// Temporary stand-ins until the text runtime lands; delete when the real definitions exist.
#include "text/language.h"
#include "text/messages.h"
#include "text/font.h"
// The language index starts at LANGUAGE_EN (5) and changes only through set_language, because
// choose_language and match_language_code below leave it untouched.
int32_t current_language = LANGUAGE_EN;
int32_t locale_is_russian = 0;
// Gives "en" for every index, including negative and out-of-range ones.
const char* language_code(int) { return "en"; }
int get_language() { return current_language; }
// The unsigned cast turns a negative index into a huge value, so this one comparison rejects both
// negatives and 32 or more, and the current language stays as it was.
void set_language(int index) { if ((unsigned)index < LANGUAGE_COUNT) current_language = index; }
int get_locale_is_russian() { return locale_is_russian; }
const char* current_game_name() { return "Pimbo Saves Rovo Lumi"; }
int match_language_code(const char*) { return -1; }
void choose_language(const char*) {}
int draw_message(int, int, int, int, int, Rgba32, const char*, const char*, const char*, const char*) { return 0; }
int draw_message_fit(int, int, int, int, int, Rgba32, int, const char*, const char*, const char*, const char*) { return 0; }
float measure_message_width(int, int, const char* const*, int) { return 0; }
void ensure_atlas() {}
// Returns an empty string instead of a ring buffer, so no earlier result can be overwritten by a
// later call.
const char* format_int(int) { return ""; }
const char* message_ref(int) { return ""; }
// Does no UTF-8 decoding: every byte, including a multi-byte lead, comes back as its own value
// with one byte consumed.
uint32_t next_codepoint(const char* text, int* consumed) { *consumed = 1; return (unsigned char)*text; }
int glyph_index(uint32_t) { return FONT_QUESTION_MARK; }
// 5 equals the width font.cpp's measure_text gives for empty or null text (its OVERLAP), whatever
// text is passed.
int measure_text(const char*, int) { return 5; }
int draw_text(const char*, int, int, Rgba32, float, float, float) { return 0; }
int draw_text_at(const char*, int, int, int, int, Rgba32) { return 0; }

// language.h: the 32 languages and the choice of the current one.
#pragma once

#include <cstdint>

inline constexpr int LANGUAGE_COUNT = 32;
inline constexpr int LANGUAGE_EN = 5;

extern int32_t current_language;   // LanguageIndex of every text drawn from now on
extern int32_t locale_is_russian;  // the title screen shows its flag line when set

const char* language_code(int index);
int get_language();
void set_language(int index);     // ignored outside 0..31
int get_locale_is_russian();
const char* current_game_name();  // message 2 of the current language
int match_language_code(const char* code_or_locale);  // -1 when nothing matches
void choose_language(const char* requested);          // start-up choice; requested may be nullptr

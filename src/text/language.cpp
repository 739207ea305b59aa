// language.cpp: the current language and how it is chosen at start-up from the command line, the
// settings file, the desktop's preferred locales and the POSIX locale variables.
#include "text/language.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "text/messages.h"

int32_t current_language = LANGUAGE_EN;
int32_t locale_is_russian = 0;

namespace {

bool is_separator(char c) { return c == '-' || c == '.' || c == '@' || c == '_'; }

bool starts_with_ru(const char* s) { return s && s[0] == 'r' && s[1] == 'u'; }

// Same as match_language_code, and tells whether the match was made through the Russian alias.
int match_code(const char* s, bool* russian) {
    *russian = false;
    if (!s || !s[0]) return -1;
    // A key of at most three characters, made small with 0x20 (ASCII capitals to small letters).
    char key[8] = {};
    int n = 0;
    if (!is_separator(s[0])) {
        key[n++] = char(s[0] | 0x20);
        for (int i = 1; i < 3 && s[i] && !is_separator(s[i]); i++) key[n++] = char(s[i] | 0x20);
    }
    if (n == 2) {
        if (strcmp(key, "pt") == 0 && (s[2] == '_' || s[2] == '-') && (s[3] | 0x20) == 'b' &&
            (s[4] | 0x20) == 'r') {
            snprintf(key, sizeof key, "pt_BR");
        } else if (strcmp(key, "no") == 0 || strcmp(key, "nn") == 0) {
            snprintf(key, sizeof key, "nb");
        } else if (strcmp(key, "kl") == 0 || strcmp(key, "fo") == 0) {
            snprintf(key, sizeof key, "da");  // Greenlandic and Faroese readers get Danish
        } else if (strcmp(key, "ru") == 0) {
            snprintf(key, sizeof key, "uk");
            *russian = true;
        } else if (strcmp(key, "iw") == 0) {
            snprintf(key, sizeof key, "he");  // the old codes of Hebrew and Indonesian
        } else if (strcmp(key, "in") == 0) {
            snprintf(key, sizeof key, "id");
        }
    }
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        if (strcmp(key, LANGUAGES[i].code) == 0) return i;
    return -1;
}

// Sets the language from a match; says whether there was one.
bool take_match(const char* s) {
    bool russian = false;
    int index = match_code(s, &russian);
    if (index < 0) return false;
    current_language = index;
    locale_is_russian = russian ? 1 : 0;
    return true;
}

// Splits a copy of the variable's value at every ":" and tries the pieces in order.
bool match_environment(const char* name) {
    const char* value = getenv(name);
    if (!value) return false;
    char copy[128];
    snprintf(copy, sizeof copy, "%s", value);
    char* piece = copy;
    while (piece) {
        char* colon = strchr(piece, ':');
        if (colon) *colon = '\0';
        if (take_match(piece)) return true;
        piece = colon ? colon + 1 : nullptr;
    }
    return false;
}

}  // namespace

const char* language_code(int index) {
    return unsigned(index) < unsigned(LANGUAGE_COUNT) ? LANGUAGES[index].code : "";
}

int get_language() { return current_language; }

void set_language(int index) {
    if (unsigned(index) < unsigned(LANGUAGE_COUNT)) current_language = index;
}

int get_locale_is_russian() { return locale_is_russian; }

const char* current_game_name() { return LANGUAGES[current_language].messages[2]; }

int match_language_code(const char* code_or_locale) {
    bool russian = false;
    int index = match_code(code_or_locale, &russian);
    if (russian) locale_is_russian = 1;
    return index;
}

void choose_language(const char* requested) {
    bool unused = false;
    int index = match_code(requested, &unused);
    locale_is_russian = 0;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (index != -1) {
        bool russian = starts_with_ru(getenv("LANG")) || starts_with_ru(getenv("LANGUAGE"));
        for (const SDL_Locale* l = locales; l && l->language; l++)
            if (starts_with_ru(l->language)) russian = true;
        locale_is_russian = russian ? 1 : 0;
        SDL_free(locales);
        current_language = index;
        return;
    }
    if (locales) {
        bool matched = false;
        for (const SDL_Locale* l = locales; l->language && !matched; l++) matched = take_match(l->language);
        SDL_free(locales);
        if (matched) return;
    }
    const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : variables)
        if (match_environment(name)) return;
    current_language = LANGUAGE_EN;
}

// test_contact_sheet.cpp: with PIMBO_TEXT_SHEET=DIR, draws every message of every language at both
// sizes with the game's own drawing code into DIR/<code>_normal.bmp and DIR/<code>_large.bmp, for a
// person to look at. Without the variable it does nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"
#include "text_canvas.h"

namespace {

const int LARGE_MESSAGES[] = {8, 10, 12, 13, 14, 16, 17, 18, 24, 25, 26, 27, 28, 31, 32, 33, 34, 36};

const int SHEET_W = 1000, SHEET_H = 1500;

// Writes one sheet; rows are one message each, with sample arguments in the slots.
void draw_sheet(SDL_Surface* surface, SDL_Renderer* renderer, const char* path, int large, const int* ids, int count) {
    int row = large ? 58 : 34;
    SDL_SetRenderDrawColor(renderer, 70, 100, 140, 255);
    SDL_RenderClear(renderer);
    draw_text(language_code(current_language), 0, 0, rgba(255, 255, 160), 10, 6, 1.0f);
    for (int i = 0; i < count; i++) {
        int id = ids[i];
        int y = 40 + row * i;
        draw_text(format_int(id), 0, 2, rgba(255, 255, 160), 36, float(y + (large ? 12 : 2)), 1.0f);
        if (id == 7)
            draw_message_fit(id, 44, y, large, 0, rgba(255, 255, 255), 950, message_ref(1));
        else
            draw_message_fit(id, 44, y, large, 0, rgba(255, 255, 255), 950, format_int(1234), "15");
    }
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, SHEET_W, 40 + row * count, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, nullptr, sheet, nullptr);
    SDL_SaveBMP(sheet, path);
    SDL_FreeSurface(sheet);
}

TEST(ContactSheet, AllMessagesOfAllLanguages) {
    const char* dir = getenv("PIMBO_TEXT_SHEET");
    if (!dir) GTEST_SKIP() << "set PIMBO_TEXT_SHEET to a directory to draw the sheets";
    int saved = current_language;
    // One renderer for every sheet: the cached phrase atlas belongs to the renderer that made it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SHEET_W, SHEET_H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    init_graphics(renderer);
    int all[MESSAGE_COUNT];
    for (int i = 0; i < MESSAGE_COUNT; i++) all[i] = i;
    for (int lang = 0; lang < LANGUAGE_COUNT; lang++) {
        set_language(lang);
        char path[512];
        snprintf(path, sizeof path, "%s/%02d_%s_normal.bmp", dir, lang, language_code(lang));
        draw_sheet(surface, renderer, path, 0, all, MESSAGE_COUNT);
        snprintf(path, sizeof path, "%s/%02d_%s_large.bmp", dir, lang, language_code(lang));
        draw_sheet(surface, renderer, path, 1, LARGE_MESSAGES, int(sizeof LARGE_MESSAGES / sizeof LARGE_MESSAGES[0]));
    }
    set_language(saved);
    // The other tests draw on the shared canvas again.
    init_graphics(TextCanvas::get().renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

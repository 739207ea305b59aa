// screens.cpp: the title, playing and name-entry screens, starting and ending a game, and signing
// a new high score into the top ten.
#include "app/screens.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "app/options.h"
#include "app/records.h"
#include "app/wintitle.h"
#include "game/world.h"
#include "gfx/render.h"
#include "gfx/scene.h"
#include "gfx/title.h"
#include "sound/sound.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"

int32_t app_screen = SCREEN_TITLE;
int32_t paused = 0;
int32_t ui_ticks = 0;
char typed_name[16] = "";
int32_t new_entry_rank = -1;

namespace {

// Without input the game-over picture stays 201 ticks and the victory 1801; a confirm press cuts
// game over short after 31 ticks, and the victory once its picture has been up for a moment.
constexpr int GAME_OVER_TICKS = 201;
constexpr int GAME_WON_TICKS = 1801;
constexpr int GAME_OVER_CONFIRM_TICKS = 31;
constexpr int GAME_WON_CONFIRM_TICKS = 121;
constexpr int HIGH_SCORE_PAGE_TICKS = 420;  // the title clock value that opens on the top ten

void return_to_title(int clock) {
    app_screen = SCREEN_TITLE;
    ui_ticks = clock;
    if (music_enabled) play_music(MUSIC_TITLE);
}

void start_game() {
    play_effect(SFX_SELECT);
    level_start(launch_options.start_level, 0);
    app_screen = SCREEN_PLAYING;
    paused = 0;
}

bool game_has_ended(bool confirm) {
    if (world.phase == PHASE_GAME_OVER && world.phase_ticks >= GAME_OVER_TICKS) return true;
    if (world.phase == PHASE_GAME_WON && world.phase_ticks >= GAME_WON_TICKS) return true;
    if (!confirm) return false;
    if (world.phase == PHASE_GAME_OVER && world.phase_ticks >= GAME_OVER_CONFIRM_TICKS) return true;
    return game_won_picture_due() && world.phase_ticks >= GAME_WON_CONFIRM_TICKS;
}

// The first entry whose score is strictly lower: an equal score does not displace an entry.
int rank_for_score(int score) {
    for (int i = 0; i < HIGH_SCORE_COUNT; i++)
        if (high_scores[i].score < score) return i;
    return -1;
}

void end_game() {
    new_entry_rank = rank_for_score(world.score);
    if (new_entry_rank >= 0) {
        app_screen = SCREEN_NAME_ENTRY;
        typed_name[0] = '\0';
        SDL_StartTextInput();
    } else {
        return_to_title(0);
    }
}

}  // namespace

void screen_tick(InputBits tick_bits, InputBits prev_tick_bits, bool confirm) {
    switch (app_screen) {
    case SCREEN_TITLE: {
        advance_title_roll();
        bool jump_pressed = (tick_bits & INPUT_JUMP) != 0 && (prev_tick_bits & INPUT_JUMP) == 0;
        if (confirm || jump_pressed) start_game();
        break;
    }
    case SCREEN_PLAYING: {
        if (paused) break;
        TickInput input = make_tick_input(tick_bits, prev_tick_bits, confirm);
        game_step(&input);
        if (game_has_ended(confirm)) end_game();
        break;
    }
    case SCREEN_NAME_ENTRY:
        if (confirm) commit_name_entry();
        break;
    default: break;
    }
}

void abandon_game() {
    return_to_title(0);
    paused = 0;
}

void name_entry_append(const char* text) {
    size_t used = std::strlen(typed_name);
    size_t extra = std::strlen(text);
    if (used + extra > NAME_MAX_BYTES) return;  // a text-input event is never split
    std::memcpy(typed_name + used, text, extra + 1);
}

void name_entry_backspace() {
    int i = static_cast<int>(std::strlen(typed_name)) - 1;
    // Walk back over UTF-8 continuation bytes to the lead byte, so a whole character goes.
    while (i >= 0 && (static_cast<unsigned char>(typed_name[i]) & 0xC0) == 0x80) i--;
    if (i >= 0) typed_name[i] = '\0';
}

void commit_name_entry() {
    SDL_StopTextInput();
    int rank = new_entry_rank;
    if (rank >= 0 && rank < HIGH_SCORE_COUNT) {
        for (int i = HIGH_SCORE_COUNT - 1; i > rank; i--) high_scores[i] = high_scores[i - 1];
        HighScoreEntry& entry = high_scores[rank];
        std::snprintf(entry.name, sizeof entry.name, "%s", typed_name[0] != '\0' ? typed_name : "Pimbo");
        entry.score = world.score;
        entry.level = world.level + 1;
        if (records_path[0] != '\0') save_high_scores();
    }
    return_to_title(HIGH_SCORE_PAGE_TICKS);
}

void draw_name_entry_screen() {
    draw_game_scene();
    draw_band(220, 260);
    int headline = world.phase == PHASE_GAME_WON ? 13 : 12;
    draw_message(headline, 500, 236, 1, 1, 0xff78deffu);
    draw_message(14, 500, 292, 1, 1, 0xffffffffu, format_int(world.score));
    draw_message(15, 500, 356, 0, 1, 0xffc8ecffu);
    char line[24];
    std::snprintf(line, sizeof line, "%s%s", typed_name, (ui_ticks / 20) % 2 == 1 ? "_" : " ");
    draw_text_at(line, 500, 398, 1, 1, 0xffffffffu);
}

void cycle_language(SDL_Window* window, bool backwards) {
    int next = (get_language() + (backwards ? LANGUAGE_COUNT - 1 : 1)) % LANGUAGE_COUNT;
    set_language(next);
    if (settings_path[0] != '\0') write_language_setting(language_code(next));
    play_effect(SFX_SELECT);
    ui_ticks = ui_ticks / 480 * 480;  // restart the slide show's current picture without a fade
    build_window_title();
    refresh_window_title(window, true);
}

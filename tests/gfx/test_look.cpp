// test_look.cpp: pictures for a person to look at, written only when PIMBO_GFX_LOOK names a folder:
// the phase cards, the banners and title screens in a few languages, with the real art. Run them on
// their own (--gtest_filter='Look.*'): other tests repaint the shared textures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/screens.h"
#include "game/world.h"
#include "gfx/scene.h"
#include "gfx/title.h"
#include "gfx_canvas.h"
#include "text/language.h"

namespace {

// Null when the variable is unset, which makes both tests skip.
const char* look_folder() { return std::getenv("PIMBO_GFX_LOOK"); }

// Pictures go into the named folder as <name>.bmp; a failed write fails the test and prints the
// path.
void save(const char* name) {
    char path[512];
    std::snprintf(path, sizeof path, "%s/%s.bmp", look_folder(), name);
    EXPECT_TRUE(canvas_save_bmp(path)) << path;
}

// level_start resets the world, then the phase and its tick count are forced so the screen of that
// moment is drawn without playing up to it.
void scene_at(int level, int phase, int t, const char* name) {
    level_start(level, 0);
    world.phase = phase;
    world.phase_ticks = t;
    canvas_clear();
    draw_playing_screen();
    save(name);
}

TEST(Look, PhasesAndBanners) {
    if (!look_folder()) GTEST_SKIP() << "set PIMBO_GFX_LOOK to a folder to get the pictures";
    canvas_init();
    use_art_sheet();
    scene_at(0, PHASE_INTRO, 10, "intro_climb");
    scene_at(3, PHASE_INTRO, 10, "intro_hearts");
    // One picture for each death cause 0 to 5, each on a freshly started level 4.
    for (int cause = 0; cause < 6; cause++) {
        char name[32];
        std::snprintf(name, sizeof name, "life_lost_%d", cause);
        level_start(4, 0);
        world.phase = PHASE_LIFE_LOST;
        world.phase_ticks = 40;
        world.death_cause = cause;
        canvas_clear();
        draw_playing_screen();
        save(name);
    }
    scene_at(5, PHASE_LEVEL_CLEARED, 200, "level_cleared");
    // paused is global, so it is cleared again right after the one shot that needs it.
    paused = 1;
    scene_at(10, PHASE_GAME_OVER, 50, "pause_and_game_over");
    paused = 0;
}

TEST(Look, TitleScreens) {
    if (!look_folder()) GTEST_SKIP() << "set PIMBO_GFX_LOOK to a folder to get the pictures";
    canvas_init();
    use_art_sheet();
    // The language is put back at the end so later tests do not draw in the last shot's language.
    const int saved = current_language;
    struct Shot { const char* code; int t; int russian; };
    // Each shot gives a language code, the ui_ticks to draw at, and whether locale_is_russian is
    // set.
    const Shot shots[] = {{"da", 31, 0}, {"en", 451, 0}, {"uk", 31, 1}, {"ar", 31, 0}, {"ur", 451, 0}, {"ja", 31, 0}};
    for (const Shot& s : shots) {
        const int index = match_language_code(s.code);
        // A code the table does not match is skipped without a picture.
        if (index < 0) continue;
        current_language = index;
        locale_is_russian = s.russian;
        ui_ticks = s.t;
        title_roll_ticks = 240;
        canvas_clear();
        draw_title_screen();
        char name[32];
        std::snprintf(name, sizeof name, "title_%s_%d", s.code, s.t);
        save(name);
    }
    // ui_ticks and locale_is_russian go back to 0, not to values saved before the test.
    current_language = saved;
    locale_is_russian = 0;
    ui_ticks = 0;
}

}  // namespace

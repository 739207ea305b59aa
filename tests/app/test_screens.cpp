// The screens: starting, pausing and ending a game, the top-ten rank, and typing a name.
#include <gtest/gtest.h>

#include <cstring>

#include "app/options.h"
#include "app/records.h"
#include "app/screens.h"
#include "game/world.h"
#include "sound/sound.h"

namespace {

// Every test starts from the title screen, unpaused, with the default top ten, no typed name and
// music on. These are shared globals, so a test that changes one leaves it changed unless SetUp
// puts it back.
class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        records_path[0] = settings_path[0] = '\0';
        install_default_high_scores();
        app_screen = SCREEN_TITLE;
        paused = 0;
        ui_ticks = 0;
        typed_name[0] = '\0';
        music_enabled = 1;
    }
    // A finished game: the world in a terminal phase with the given score.
    void end_with(int phase, int score, int phase_ticks) {
        // level_start runs first and the terminal phase, its tick count and the score are written
        // over it afterwards, so the next screen_tick sees exactly these values.
        app_screen = SCREEN_PLAYING;
        level_start(0, 0);
        world.phase = phase;
        world.phase_ticks = phase_ticks;
        world.score = score;
    }
};

// The arguments are the bits held now, the bits held on the previous tick, and a confirm press. A
// start needs INPUT_JUMP held now but not before, or confirm. INPUT_JUMP_ALT alone leaves the
// title as it is.
TEST_F(Screens, OnlyTheMainJumpOrConfirmStartsAGame) {
    screen_tick(INPUT_JUMP_ALT, 0, false);
    EXPECT_EQ(app_screen, SCREEN_TITLE);
    screen_tick(INPUT_JUMP, INPUT_JUMP, false);
    EXPECT_EQ(app_screen, SCREEN_TITLE) << "held, not newly pressed";
    screen_tick(INPUT_JUMP, 0, false);
    EXPECT_EQ(app_screen, SCREEN_PLAYING);
    EXPECT_EQ(paused, 0);
    app_screen = SCREEN_TITLE;
    screen_tick(0, 0, true);
    EXPECT_EQ(app_screen, SCREEN_PLAYING);
}

// Confirm on the title starts the game. While paused is set, ten ticks leave phase_ticks where it
// was, and the first unpaused tick adds exactly one.
TEST_F(Screens, PauseFreezesTheGame) {
    screen_tick(0, 0, true);
    int ticks = world.phase_ticks;
    paused = 1;
    for (int i = 0; i < 10; i++) screen_tick(0, 0, false);
    EXPECT_EQ(world.phase_ticks, ticks);
    paused = 0;
    screen_tick(0, 0, false);
    EXPECT_EQ(world.phase_ticks, ticks + 1);
}

TEST_F(Screens, AbandonReturnsToTheTitleAndItsMusic) {
    screen_tick(0, 0, true);
    paused = 1;
    ui_ticks = 777;
    abandon_game();
    EXPECT_EQ(app_screen, SCREEN_TITLE);
    EXPECT_EQ(ui_ticks, 0);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(current_music(), MUSIC_TITLE);
}

TEST_F(Screens, GameOverWaitsUnlessConfirmed) {
    struct Case {
        int ticks_before;  // phase_ticks before the step (the step adds one)
        bool confirm;
        bool ends;
    };
    // Without confirm, the step from 199 stays and the step from 200 leaves. With confirm, the
    // step from 29 stays and the step from 30 leaves.
    const Case cases[] = {{199, false, false}, {200, false, true}, {29, true, false}, {30, true, true}};
    for (const Case& c : cases) {
        end_with(PHASE_GAME_OVER, 0, c.ticks_before);
        screen_tick(0, 0, c.confirm);
        EXPECT_EQ(app_screen != SCREEN_PLAYING, c.ends) << c.ticks_before << (c.confirm ? " confirmed" : "");
    }
}

TEST_F(Screens, VictoryWaitsForItsPicture) {
    // With won_ticks raised to 2000, the step from 1799 to 1800 stays and the next step leaves.
    end_with(PHASE_GAME_WON, 0, 1799);
    world.won_ticks = 2000;
    screen_tick(0, 0, false);
    EXPECT_EQ(app_screen, SCREEN_PLAYING);
    screen_tick(0, 0, false);
    EXPECT_NE(app_screen, SCREEN_PLAYING);
}

TEST_F(Screens, RankTakesTheFirstStrictlyLowerScore) {
    struct Case {
        int score;
        int rank;
    };
    // The default table runs from 7000 down to 700 in the tenth place. A tie ranks below the entry
    // it equals, so 7000 gets rank 1, and 700 gets no place.
    const Case cases[] = {{7001, 0}, {7000, 1}, {6999, 1}, {701, 9}, {700, -1}, {0, -1}};
    for (const Case& c : cases) {
        // Each case needs the title screen and the default table again, because the previous case
        // left the screen.
        SetUp();
        // 300 is past the 200-tick wait shown above, so a single unconfirmed tick leaves game
        // over.
        end_with(PHASE_GAME_OVER, c.score, 300);
        screen_tick(0, 0, false);
        EXPECT_EQ(new_entry_rank, c.rank) << c.score;
        EXPECT_EQ(app_screen, c.rank >= 0 ? SCREEN_NAME_ENTRY : SCREEN_TITLE) << c.score;
    }
}

TEST_F(Screens, CommittingShiftsTheTableAndDropsTheLast) {
    end_with(PHASE_GAME_OVER, 9000, 300);
    // The table stores the level one higher than world.level: 6 is saved as 7.
    world.level = 6;
    screen_tick(0, 0, false);
    ASSERT_EQ(new_entry_rank, 0);
    name_entry_append("Ib");
    commit_name_entry();
    EXPECT_STREQ(high_scores[0].name, "Ib");
    EXPECT_EQ(high_scores[0].score, 9000);
    EXPECT_EQ(high_scores[0].level, 7);
    EXPECT_STREQ(high_scores[1].name, "Pimbo");
    EXPECT_STREQ(high_scores[9].name, "Istappen");
    EXPECT_EQ(app_screen, SCREEN_TITLE);
    EXPECT_EQ(ui_ticks, 420);
}

TEST_F(Screens, RankNineOverwritesTheTenthAndAnEmptyNameIsPimbo) {
    end_with(PHASE_GAME_OVER, 701, 300);
    screen_tick(0, 0, false);
    ASSERT_EQ(new_entry_rank, 9);
    commit_name_entry();
    EXPECT_STREQ(high_scores[9].name, "Pimbo");
    EXPECT_EQ(high_scores[9].score, 701);
    EXPECT_STREQ(high_scores[8].name, "Istappen");
}

// typed_name takes at most 11 bytes, and an append that would pass that is refused in full.
// Backspace removes one whole UTF-8 character, its lead byte together with its continuation bytes.
// With no lead byte to find, it changes nothing.
TEST_F(Screens, TypingStopsAtElevenBytesAndBackspaceTakesWholeCharacters) {
    name_entry_append("abcdefghij");  // 10 bytes
    name_entry_append("Å");           // 2 more would make 12: refused whole
    EXPECT_STREQ(typed_name, "abcdefghij");
    name_entry_append("k");
    EXPECT_STREQ(typed_name, "abcdefghijk");
    typed_name[0] = '\0';
    name_entry_append("Ål");
    name_entry_backspace();
    name_entry_backspace();
    EXPECT_STREQ(typed_name, "");
    name_entry_append("€");  // one three-byte character
    name_entry_backspace();
    EXPECT_STREQ(typed_name, "");
    name_entry_backspace();  // nothing left: nothing happens
    EXPECT_STREQ(typed_name, "");
    std::strcpy(typed_name, "\x80\x80");  // only continuation bytes: unchanged
    name_entry_backspace();
    EXPECT_STREQ(typed_name, "\x80\x80");
}

// With music off, abandoning the game keeps the piece that was playing instead of starting the
// title music.
TEST_F(Screens, MutedMusicIsNotRestartedOnTheTitle) {
    screen_tick(0, 0, true);
    int piece = current_music();
    music_enabled = 0;
    abandon_game();
    EXPECT_EQ(current_music(), piece);
}

}  // namespace

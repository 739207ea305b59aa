// The top-ten file and the settings file: reading odd content, writing, and surviving a failed save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/records.h"
#include "scratch_dir.h"

namespace {

// Each test gets a new directory, the two user file paths pointed into it, and the built-in score
// table, so nothing written or loaded carries over between tests.
class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        // If mkdtemp fails, the path is empty and hold_user_files would give paths such as
        // "/rekorder.txt" at the root, so the test stops first.
        ASSERT_FALSE(scratch.path.empty());
        scratch.hold_user_files();
        install_default_high_scores();
    }
    // Emptying the paths means code run after this test cannot touch files in a directory that
    // ScratchDir's destructor is about to remove.
    void TearDown() override { ScratchDir::forget_user_files(); }
    static void write(const char* path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string read(const char* path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    ScratchDir scratch;
    // Declared after scratch, so it refers to a member that is already constructed.
    const std::string& dir = scratch.path;
};

// Entry i has score 7000 - 700i and level 11 - i; for example, entry 9 is 700 at level 2.
TEST_F(Files, BuiltInTableFallsBy700) {
    for (int i = 0; i < HIGH_SCORE_COUNT; i++) {
        EXPECT_EQ(high_scores[i].score, 7000 - 700 * i);
        EXPECT_EQ(high_scores[i].level, 11 - i);
    }
    EXPECT_STREQ(high_scores[4].name, "Isbjælken");
}

TEST_F(Files, FileLinesReplaceEntriesInFileOrderAndBadLinesKeepTheBuiltIn) {
    write(records_path,
          "100 2 Anna\n"
          "99999 15 Bo Ib\n"
          "garbage\n"
          "5 1   spaced name\n"
          "12 3\n"
          "-7 -1 Minus\n");
    load_high_scores();
    EXPECT_STREQ(high_scores[0].name, "Anna");
    EXPECT_EQ(high_scores[0].score, 100);
    EXPECT_STREQ(high_scores[1].name, "Bo Ib");
    EXPECT_EQ(high_scores[1].level, 15);
    EXPECT_STREQ(high_scores[2].name, "Skovlen");  // garbage keeps the built-in entry
    EXPECT_EQ(high_scores[2].score, 5600);
    EXPECT_STREQ(high_scores[3].name, "spaced name");
    EXPECT_STREQ(high_scores[4].name, "Isbjælken");  // two numbers and no name
    EXPECT_EQ(high_scores[5].score, -7);
    EXPECT_STREQ(high_scores[6].name, "Sildedåsen");
}

TEST_F(Files, LongNamesAreCutAndLongLinesCountAsSeveral) {
    std::string long_line = "1 1 " + std::string(200, 'x') + "\n";
    write(records_path, "10 1 ABCDEFGHIJKLMNOPQRST\n" + long_line + "20 2 Last\n");
    load_high_scores();
    EXPECT_STREQ(high_scores[0].name, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(std::strlen(high_scores[1].name), 15u);
    EXPECT_STREQ(high_scores[2].name, "Skovlen") << "the rest of the long line is line 3, which has no numbers";
    EXPECT_STREQ(high_scores[3].name, "Last");
}

// Reads 100000 mixed bytes. Each name must stay terminated inside its buffer. The language read
// must only return; its result is not checked.
TEST_F(Files, AnyBytesReadSafely) {
    std::string junk;
    for (int i = 0; i < 100000; i++) junk += static_cast<char>((i * 7919) & 0xFF);
    write(records_path, junk);
    load_high_scores();
    for (const HighScoreEntry& e : high_scores) EXPECT_LT(std::strlen(e.name), sizeof e.name);
    write(settings_path, junk);
    char code[16];
    read_language_setting(code, sizeof code);
}

// Resetting to the built-ins before loading shows that the non-ASCII name and the score really
// come back from the file.
TEST_F(Files, SaveWritesTenLinesAndReadsBack) {
    std::snprintf(high_scores[3].name, sizeof high_scores[3].name, "Ærø");
    high_scores[3].score = 4242;
    save_high_scores();
    std::string text = read(records_path);
    EXPECT_EQ(text.substr(0, 14), "7000 11 Pimbo\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    install_default_high_scores();
    load_high_scores();
    EXPECT_STREQ(high_scores[3].name, "Ærø");
    EXPECT_EQ(high_scores[3].score, 4242);
}

// The save runs in a child so the 4-byte file-size limit does not affect the test process. SIGXFSZ
// is ignored so that writes fail with an error instead of killing the child, and _exit skips the
// test framework's exit handlers.
TEST_F(Files, FailedSaveLeavesTheOldFileWhole) {
    write(records_path, "1 1 Old\n");
    // A child whose file-size limit stops every write, as a full disk would.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        save_high_scores();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(read(records_path), "1 1 Old\n");
    // ls -A also counts hidden entries. Exit status 0 means the directory holds only the records
    // file.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 1").c_str()), 0) << "a temporary file was left";
}

// A half-written records_path plus ".ny" is replaced by the next save, and only the finished
// records file remains.
TEST_F(Files, ALeftoverFromAKilledSaveIsTakenOverByTheNextSave) {
    write((std::string(records_path) + ".ny").c_str(), "half a fi");
    save_high_scores();
    EXPECT_EQ(read(records_path).substr(0, 14), "7000 11 Pimbo\n");
    EXPECT_EQ(std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 1").c_str()), 0) << "the leftover is gone";
}

// The last "sprog" line wins, and "sprogXY" without a space does not count. The code is cut to the
// buffer's 16 bytes minus the terminator, 15 characters. A file with no sprog line gives false.
TEST_F(Files, SettingsTakeTheLastSprogLine) {
    char code[16];
    EXPECT_FALSE(read_language_setting(code, sizeof code)) << "no file";
    write(settings_path, "sprog de\nnoget andet\nsprog fr\n");
    ASSERT_TRUE(read_language_setting(code, sizeof code));
    EXPECT_STREQ(code, "fr");
    write(settings_path, "sprogXY\nsprog averyveryverylongcode\n");
    ASSERT_TRUE(read_language_setting(code, sizeof code));
    EXPECT_STREQ(code, "averyveryverylo");
    write(settings_path, "language de\n");
    EXPECT_FALSE(read_language_setting(code, sizeof code));
}

// The whole file is replaced by the single setting line, so other lines are dropped.
TEST_F(Files, WritingTheSettingLeavesOneLine) {
    write(settings_path, "sprog de\nother stuff\n");
    write_language_setting("pt_BR");
    EXPECT_EQ(read(settings_path), "sprog pt_BR\n");
}

}  // namespace

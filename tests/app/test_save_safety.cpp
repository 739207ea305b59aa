// Saving the top ten and the language must never leave a broken file behind: a process killed at
// any moment of a save, or a data folder that vanished, leaves the previous file readable and whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/records.h"
#include "scratch_dir.h"

namespace {

std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Two tables that differ in every line, so a file mixing them or cut short shows at once.
void install_table(int which) {
    install_default_high_scores();
    if (which == 0) return;
    for (int i = 0; i < HIGH_SCORE_COUNT; i++) {
        std::snprintf(high_scores[i].name, sizeof high_scores[i].name, "Zz-%d-ÆØÅ", i);
        high_scores[i].score = 900000 + i;
        high_scores[i].level = 15 - i;
    }
}

// One kind of file and the two contents a saving loop alternates between.
struct SavedFile {
    const char* what;
    char* path;  // records_path or settings_path
    void (*save)(int which);
};

const SavedFile SAVED_FILES[] = {
    {"records", records_path, [](int which) { install_table(which); save_high_scores(); }},
    {"settings", settings_path, [](int which) { write_language_setting(which == 0 ? "de" : "pt_BR"); }},
};

void PrintTo(const SavedFile& file, std::ostream* os) { *os << file.what; }

class SaveSafety : public ::testing::TestWithParam<SavedFile> {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path.empty());
        scratch.hold_user_files();
    }
    void TearDown() override {
        ScratchDir::forget_user_files();
        install_default_high_scores();
    }
    ScratchDir scratch;
    const std::string& dir = scratch.path;
};

TEST_P(SaveSafety, KilledWhileSavingLeavesOneWholeVersion) {
    const SavedFile& file = GetParam();
    // The exact bytes of both versions, as a save writes them.
    std::string version[2];
    for (int which = 0; which < 2; which++) {
        file.save(which);
        version[which] = read_file(file.path);
        ASSERT_FALSE(version[which].empty());
    }
    ASSERT_NE(version[0], version[1]);

    for (int round = 0; round < 40; round++) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Saves for ever, alternating the versions; says once when the first save is done, so
            // that the kill lands in the saving loop and not in the start of the process.
            close(ready[0]);
            for (int n = 0;; n++) {
                file.save(n & 1);
                if (n == 0 && write(ready[1], "x", 1) != 1) _exit(2);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        usleep(useconds_t(50 + (round * 1237) % 4000));  // 0.05 .. 4 ms: a different moment each round
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        std::string now = read_file(file.path);
        ASSERT_TRUE(now == version[0] || now == version[1])
            << file.what << " file broken after a kill in round " << round << ":\n" << now;
    }

    // What the game reads back is one of the two tables, in whole.
    if (file.path == records_path) {
        install_default_high_scores();
        load_high_scores();
        bool first = std::strcmp(high_scores[0].name, "Pimbo") == 0;
        for (int i = 0; i < HIGH_SCORE_COUNT; i++)
            EXPECT_EQ(high_scores[i].score, first ? 7000 - 700 * i : 900000 + i) << "entry " << i;
    } else {
        char code[16];
        ASSERT_TRUE(read_language_setting(code, sizeof code));
        EXPECT_TRUE(std::strcmp(code, "de") == 0 || std::strcmp(code, "pt_BR") == 0) << code;
    }
}

TEST_P(SaveSafety, AVanishedFolderSkipsTheSaveQuietly) {
    const SavedFile& file = GetParam();
    std::string gone = dir + "/borte";
    ASSERT_EQ(mkdir(gone.c_str(), 0755), 0);
    std::snprintf(file.path, 1024, "%s/%s", gone.c_str(), file.path == records_path ? "rekorder.txt" : "indstillinger.txt");
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    file.save(1);
    EXPECT_NE(access(file.path, F_OK), 0) << "a file appeared in a folder that no longer exists";
    EXPECT_NE(access(gone.c_str(), F_OK), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveSafety, ::testing::ValuesIn(SAVED_FILES),
                         [](const ::testing::TestParamInfo<SavedFile>& info) { return std::string(info.param.what); });

}  // namespace

// The real executable started as a child process: the usage text and what happens before a mode runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scratch_dir.h"

namespace {

// status holds the exit code, or -1 if the process did not exit normally or could not be started.
// out holds everything written to stdout.
struct GameRun {
    int status;
    std::string out;
};

GameRun run_game(const std::string& home, const std::string& args) {
    // HOME points into the scratch folder so anything the game writes lands there. The SDL dummy
    // drivers let it run without a display or sound device, and stderr is thrown away. PIMBO_EXE
    // must be set.
    std::string cmd = "HOME='" + home + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                      std::getenv("PIMBO_EXE") + "' " + args + " 2>/dev/null";
    GameRun run{-1, ""};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return run;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

class Startup : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch.path.empty()); }
    bool exists(const std::string& rel) {
        struct stat st;
        return stat((home + rel).c_str(), &st) == 0;
    }
    ScratchDir scratch;
    const std::string& home = scratch.path;
};

const char* const USAGE_TAIL =
    " [--bane N] [--fuldskaerm] [--skala N] [--sprog da|sv|nb|fi|is|en|de|nl|fr|it|es|pt|pt_BR|pl|cs|hu|"
    "ro|el|tr|uk|he|ar|fa|ur|hi|bn|th|vi|id|ko|ja|zh]\n";

TEST_F(Startup, UnknownOrTrailingOptionPrintsUsageAndTouchesNothing) {
    // The cases are an option missing its value, an unknown option, a trailing option after a
    // valid one, and one empty argument. Each must print the title line, a blank line and the
    // usage, exit with 0, and create nothing under HOME.
    for (const char* args : {"--sprog", "--hjaelp", "--bane 3 --ud", "''"}) {
        GameRun run = run_game(home, args);
        EXPECT_EQ(run.status, 0) << args;
        std::string expected = std::string("Pimbo redder Rovo Lumi\n\nBrug: ") + std::getenv("PIMBO_EXE") + USAGE_TAIL;
        EXPECT_EQ(run.out, expected) << args;
        EXPECT_FALSE(exists("/.local")) << args;
    }
}

}  // namespace

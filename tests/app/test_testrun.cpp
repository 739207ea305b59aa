// The head-less modes: the script reader, the test run's own input and dump decision, and whole
// runs of the built executable (frame dumps, raw audio, status line, sound test, title export).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "app/testrun.h"

namespace fs = std::filesystem;

namespace {

// ---- The script reader -------------------------------------------------------------------------

struct LineCase {
    const char* line;
    bool counted;
    int tick, value, snapshot;
};

// read_script_line tells whether a line counted. A counted line sets the present mark, the value
// and the snapshot flag at its tick. It needs two leading integers, a tick from 0 to 199999 and
// any value, even a negative one. A third token counts as a dump request only when it is exactly
// s.
TEST(Script, LinesNeedTwoNumbersAndATickInRange) {
    const LineCase cases[] = {
        {"5 2\n", true, 5, 2, 0},
        {"0 1 s\n", true, 0, 1, 1},
        {"  12   4   s  \n", true, 12, 4, 1},
        {"7 1 x\n", true, 7, 1, 0},           // any other flag: no dump
        {"8 3 S\n", true, 8, 3, 0},           // the flag is lower-case s only
        {"199999 16 s", true, 199999, 16, 1},  // the last scriptable tick
        {"9 -1\n", true, 9, -1, 0},
        {"200000 1 s\n", false, 0, 0, 0},
        {"-1 1 s\n", false, 0, 0, 0},
        {"11\n", false, 0, 0, 0},
        {"# 3 4\n", false, 0, 0, 0},
        {"\n", false, 0, 0, 0},
    };
    for (const LineCase& c : cases) {
        // The tables are cleared before every case so that each check sees only that one line.
        clear_script();
        EXPECT_EQ(read_script_line(c.line), c.counted) << c.line;
        if (!c.counted) continue;
        EXPECT_EQ(script_present[c.tick], 1) << c.line;
        EXPECT_EQ(script_value[c.tick], c.value) << c.line;
        EXPECT_EQ(script_snapshot[c.tick], c.snapshot) << c.line;
    }
}

// Replacing the line also clears the earlier snapshot flag, and the neighbouring ticks stay unset.
TEST(Script, ALaterLineForTheSameTickReplacesTheEarlierOne) {
    clear_script();
    read_script_line("5 2 s");
    read_script_line("5 8");
    EXPECT_EQ(script_value[5], 8);
    EXPECT_EQ(script_snapshot[5], 0);
    EXPECT_EQ(script_present[4] + script_present[6], 0);
}

TEST(Script, FileLinesNeedNotBeInTickOrderAndAMissingFileIsNoError) {
    // The process id in the file name keeps parallel runs from sharing the file.
    fs::path path = fs::temp_directory_path() / ("pimbo_script_" + std::to_string(getpid()));
    // One line is nonsense and is skipped, while the lines around it still load.
    std::ofstream(path) << "30 1\n10 2 s\nnonsense\n20 4\n";
    clear_script();
    EXPECT_TRUE(load_script(path.c_str()));
    fs::remove(path);
    EXPECT_EQ(script_value[10], 2);
    EXPECT_EQ(script_snapshot[10], 1);
    EXPECT_EQ(script_value[20], 4);
    EXPECT_EQ(script_value[30], 1);
    EXPECT_FALSE(load_script(path.c_str()));
}

// ---- The tick input and the dump decision ------------------------------------------------------

struct InputCase {
    int held, prev_held;
    bool left, right, up, down, jump;
};

// In these cases, bit 1 is right, 2 is left, 4 is up and 8 is down, while 16 and 32 only jump.
// Directions follow the held bits alone, and jump follows held & ~prev_held. For example, 8 after
// 12 gives 8 & ~12 = 0, which is no jump.
TEST(TestTickInput, AnyBitGoingFromZeroToOneJumps) {
    const InputCase cases[] = {
        {0, 0, false, false, false, false, false},
        {2, 0, true, false, false, false, true},  // a direction pressed anew jumps, too
        {2, 2, true, false, false, false, false},
        {1, 0, false, true, false, false, true},
        {4, 4, false, false, true, false, false},
        {8, 12, false, false, false, true, false},  // releasing a bit is no jump
        {16, 0, false, false, false, false, true},
        {32, 16, false, false, false, false, true},
        {48, 48, false, false, false, false, false},
        {3, 1, true, true, false, false, true},
    };
    for (const InputCase& c : cases) {
        TickInput in = test_tick_input(c.held, c.prev_held);
        EXPECT_EQ(in.left != 0, c.left) << c.held << " after " << c.prev_held;
        EXPECT_EQ(in.right != 0, c.right) << c.held << " after " << c.prev_held;
        EXPECT_EQ(in.up != 0, c.up) << c.held << " after " << c.prev_held;
        EXPECT_EQ(in.down != 0, c.down) << c.held << " after " << c.prev_held;
        EXPECT_EQ(in.jump, c.jump ? 1 : 0) << c.held << " after " << c.prev_held;
    }
}

// dump_every of -1 marks the period as not yet read. TearDown repeats the reset so the environment
// variables do not reach later tests.
class DumpDecision : public ::testing::Test {
protected:
    void SetUp() override {
        clear_script();
        unsetenv("ALLE_BILLEDER");
        unsetenv("FESTER_HVER");
        dump_every = -1;
    }
    void TearDown() override { SetUp(); }
};

TEST_F(DumpDecision, ScriptRequestsAndTheLastTickAlwaysDump) {
    read_script_line("7 0 s");
    // frame_dump_due takes the tick, the total number of ticks and the phase. The last tick, total
    // minus one, always dumps.
    EXPECT_FALSE(frame_dump_due(0, 100, PHASE_PLAYING));
    EXPECT_TRUE(frame_dump_due(7, 100, PHASE_PLAYING));
    EXPECT_TRUE(frame_dump_due(99, 100, PHASE_PLAYING));
    EXPECT_TRUE(frame_dump_due(0, 1, PHASE_PLAYING));
    // This tick is outside the script's range and is not the last, so nothing asks for a dump.
    EXPECT_FALSE(frame_dump_due(MAX_SCRIPT_TICKS, MAX_SCRIPT_TICKS + 5, PHASE_PLAYING));
    EXPECT_EQ(dump_every, 0);  // unset reads as no periodic dumps
}

// FESTER_HVER is read on the first call, but ALLE_BILLEDER is looked at on every call: setting it
// later still lets multiples of 60 dump in any phase. Tick 181 stays off because 181 is not a
// multiple of 60.
TEST_F(DumpDecision, PeriodicDumpsOnlyWhileCelebratingUnlessAllFramesAreAsked) {
    setenv("FESTER_HVER", "60", 1);
    EXPECT_FALSE(frame_dump_due(120, 1000, PHASE_PLAYING));
    EXPECT_TRUE(frame_dump_due(120, 1000, PHASE_LEVEL_CLEARED));
    EXPECT_TRUE(frame_dump_due(0, 1000, PHASE_GAME_WON));
    EXPECT_FALSE(frame_dump_due(121, 1000, PHASE_LEVEL_CLEARED));
    EXPECT_FALSE(frame_dump_due(180, 1000, PHASE_LIFE_LOST));
    setenv("ALLE_BILLEDER", "", 1);  // set to anything, even empty
    EXPECT_TRUE(frame_dump_due(180, 1000, PHASE_LIFE_LOST));
    EXPECT_FALSE(frame_dump_due(181, 1000, PHASE_PLAYING));
}

TEST_F(DumpDecision, ThePeriodIsReadOnceAtTheFirstTick) {
    // Only the leading digits count, so 50abc gives a period of 50. After that, changing the
    // variable to 7 has no effect: tick 100 dumps and tick 7 does not.
    setenv("FESTER_HVER", "50abc", 1);
    EXPECT_FALSE(frame_dump_due(1, 1000, PHASE_GAME_WON));
    EXPECT_EQ(dump_every, 50);
    setenv("FESTER_HVER", "7", 1);
    EXPECT_TRUE(frame_dump_due(100, 1000, PHASE_GAME_WON));
    EXPECT_FALSE(frame_dump_due(7, 1000, PHASE_GAME_WON));
}

// ---- Whole runs of the executable --------------------------------------------------------------

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// PIMBO_EXE, or the game beside the test binaries when the variable does not reach the test.
std::string pimbo_executable() {
    const char* exe = std::getenv("PIMBO_EXE");
    // PIMBO_BINARY_DIR is fixed when the tests are built.
    return exe != nullptr ? exe : PIMBO_BINARY_DIR "/pimbo";
}

class Executable : public ::testing::Test {
protected:
    std::string exe;
    fs::path base;
    fs::path out;  // the --ud directory
    std::string stdout_text, stderr_text;

    // Each test gets a fresh directory from mkdtemp, with an ud folder inside it. When the game is
    // missing, the test is skipped before base is set, so TearDown removes nothing.
    void SetUp() override {
        exe = pimbo_executable();
        if (!fs::exists(exe)) GTEST_SKIP() << exe << " is not built";
        std::string pattern = (fs::temp_directory_path() / "pimbo_testrun_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        out = base / "ud";
        fs::create_directory(out);
    }
    void TearDown() override {
        if (!base.empty()) fs::remove_all(base);
    }

    // Runs the game in base with HOME there and the test run's variables cleared except env.
    int run(const std::string& env, const std::string& args) {
        // The command runs inside base, so relative names such as script.txt and titel.bmp resolve
        // there. env removes the listed variables so the caller's shell cannot change the run, and
        // then adds the test's own assignments. stdout and stderr go to files and are read back
        // after the run.
        std::string command = "cd '" + base.string() +
                              "' && env -u FESTER_HVER -u ALLE_BILLEDER -u JULEN_LYDPROEVE "
                              "-u BOT_SNAK -u BOT_SNAK2 -u FRUE_SLUT -u FRUE_UDOEDELIG HOME='" +
                              base.string() + "' " + env + " '" + exe + "' " +
                              args + " >stdout.txt 2>stderr.txt";
        int status = std::system(command.c_str());
        stdout_text = read_file(base / "stdout.txt");
        stderr_text = read_file(base / "stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string ud() const { return " --ud '" + out.string() + "'"; }

    void write_script(const std::string& text) { std::ofstream(base / "script.txt") << text; }

    std::vector<std::string> frames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().extension() == ".bmp") names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const std::regex STATUS_LINE(
    "tilstand -?\\d+, bane \\d+, point -?\\d+, liv -?\\d+, bonus -?\\d+, hjerter -?\\d+/-?\\d+\n");

// 32-bit pixels, 1000 x 736, as SDL writes a BMP of the canvas.
void expect_canvas_bmp(const fs::path& path) {
    std::string bytes = read_file(path);
    // The width sits at byte 18 and the height at byte 22, both little-endian. The file must be
    // bigger than the pixel data alone.
    ASSERT_GT(bytes.size(), 1000u * 736u * 4u) << path;
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
               uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(u32(18), 1000u);
    EXPECT_EQ(u32(22), 736u);
}

TEST_F(Executable, OneTickDumpsItAsTheLastFrame) {
    EXPECT_EQ(run("", "--test 1" + ud()), 0);
    EXPECT_EQ(frames(), std::vector<std::string>{"f00000.bmp"});
    expect_canvas_bmp(out / "f00000.bmp");
    // Each tick adds 800 16-bit samples. At the sound test's 48000 Hz that is 60 ticks a second.
    EXPECT_EQ(fs::file_size(out / "lyd.raw"), 800u * 2u);
    EXPECT_EQ(stdout_text, "tilstand 0, bane 1, point 0, liv 3, bonus 5000, hjerter 0/0\n");
}

// In this process, to look at the World afterwards: the intro ends by itself after 140 ticks,
// then the held right key walks the hero along the floor.
TEST_F(Executable, AScriptHoldingRightWalksTheHeroRightForTheWholeRun) {
    write_script("0 1 s\n");
    const std::string script = (base / "script.txt").string();
    const std::string dir = out.string();
    // launch_options keeps these c_str pointers, so script and dir must outlive run_test.
    launch_options.test_ticks = 260;
    launch_options.start_level = 0;
    launch_options.script_path = script.c_str();
    launch_options.output_dir = dir.c_str();
    bot_enabled = false;
    clear_script();
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_test(), 0);
    std::string status = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status.rfind("tilstand 1, bane 1, ", 0), 0u) << status;
    // The hero must end right of x = 80 + 100 × 2 = 280.
    EXPECT_GT(world.hero.x, 80.0f + 100.0f * 2.0f);  // at least 100 ticks near full speed
    EXPECT_EQ(world.hero.facing, 1);
    // Tick 0 comes from the s flag and tick 259 from being the last tick.
    EXPECT_EQ(frames(), (std::vector<std::string>{"f00000.bmp", "f00259.bmp"}));
}

TEST_F(Executable, NoTicksWritesAnEmptyAudioFileAndTheStatusLine) {
    // A negative count runs no ticks at all, yet the audio file is still created, empty.
    EXPECT_EQ(run("", "--test -3 --bane 2" + ud()), 0);
    EXPECT_TRUE(frames().empty());
    ASSERT_TRUE(fs::exists(out / "lyd.raw"));
    EXPECT_EQ(fs::file_size(out / "lyd.raw"), 0u);
    EXPECT_EQ(stdout_text, "tilstand 0, bane 2, point 0, liv 3, bonus 0, hjerter 0/10\n");
}

TEST_F(Executable, ScriptFlagsAndTheLastTickChooseTheFrames) {
    write_script("0 1 s\n40 0 s\n40 1\n");  // the later line for tick 40 drops its dump
    EXPECT_EQ(run("", "--test 120 --script script.txt" + ud()), 0);
    EXPECT_EQ(frames(), (std::vector<std::string>{"f00000.bmp", "f00119.bmp"}));
    // 120 ticks × 800 samples × 2 bytes = 192000 bytes.
    EXPECT_EQ(fs::file_size(out / "lyd.raw"), 120u * 800u * 2u);
}

// FRUE_SLUT opens the game on the cleared finale: a celebration from tick 0 on.
TEST_F(Executable, PeriodicDumpsOnlyWhileALevelIsCelebrated) {
    // In the ordinary start, no tick before 125 is a celebration, so only the last tick dumps. On
    // the finale, ticks 0, 60 and 120 dump by the period, and 124 dumps as the last tick.
    EXPECT_EQ(run("FESTER_HVER=60", "--test 125" + ud()), 0);
    EXPECT_EQ(frames(), std::vector<std::string>{"f00124.bmp"});
    fs::remove_all(out);
    fs::create_directory(out);
    EXPECT_EQ(run("FESTER_HVER=60 FRUE_SLUT=1", "--test 125" + ud()), 0);
    EXPECT_EQ(frames(),
              (std::vector<std::string>{"f00000.bmp", "f00060.bmp", "f00120.bmp", "f00124.bmp"}));
    EXPECT_EQ(stdout_text.rfind("tilstand 3, bane 15, ", 0), 0u) << stdout_text;
}

TEST_F(Executable, AudioCaptureStopsAfterTwoMinutes) {
    EXPECT_EQ(run("", "--test 10000 --bot" + ud()), 0);
    // Capture stops at 7200 ticks, which is 7200 / 60 = 120 seconds, even though the run goes on
    // to tick 9999.
    EXPECT_EQ(fs::file_size(out / "lyd.raw"), 7200u * 800u * 2u);
    EXPECT_EQ(frames(), std::vector<std::string>{"f09999.bmp"});
}

// The bot replaces the scripted input, but the script's dump requests still hold.
TEST_F(Executable, TheSameRunTwiceGivesTheSameStatusAudioAndFrames) {
    write_script("0 1\n30 33 s\n45 1\n");
    const std::string args = "--test 200 --bane 4 --bot --script script.txt" + ud();
    // Tick 30 still dumps under --bot. A second run in a fresh ud folder must match the first byte
    // for byte.
    ASSERT_EQ(run("", args), 0);
    const std::string status = stdout_text;
    const std::string audio = read_file(out / "lyd.raw");
    const std::string frame = read_file(out / "f00199.bmp");
    EXPECT_EQ(frames(), (std::vector<std::string>{"f00030.bmp", "f00199.bmp"}));
    fs::remove_all(out);
    fs::create_directory(out);
    ASSERT_EQ(run("", args), 0);
    EXPECT_EQ(stdout_text, status);
    EXPECT_TRUE(read_file(out / "lyd.raw") == audio);
    EXPECT_TRUE(read_file(out / "f00199.bmp") == frame);
}

TEST_F(Executable, MissingOutputDirectoryIsReportedPerFileAndTheRunStillSucceeds) {
    std::string missing = (base / "nowhere").string();
    EXPECT_EQ(run("", "--test 2 --ud '" + missing + "'"), 0);
    EXPECT_TRUE(std::regex_match(stdout_text, STATUS_LINE)) << stdout_text;
    // The frame that fails is f00001, the last of two ticks. Exactly one stderr line per file is
    // expected, and the exit code stays 0.
    EXPECT_NE(stderr_text.find("kan ikke skrive " + missing + "/f00001.bmp"), std::string::npos)
        << stderr_text;
    EXPECT_NE(stderr_text.find("kan ikke skrive " + missing + "/lyd.raw"), std::string::npos)
        << stderr_text;
    EXPECT_EQ(std::count(stderr_text.begin(), stderr_text.end(), '\n'), 2) << stderr_text;
}

// "/././…/tmp/…/ud", 589 or 590 bytes: room for "/lyd.raw" in a 600-byte path but not for
// "/f00000.bmp".
std::string padded_path(const fs::path& absolute, size_t length) {
    std::string tail = absolute.string().substr(1);
    std::string padded = "/";
    while (padded.size() + tail.size() + 2 <= length) padded += "./";
    return padded + tail;
}

TEST_F(Executable, AFramePathTooLongIsSkippedWithADiagnostic) {
    // 589 or 590 bytes plus "/lyd.raw" (8) gives at most 598. Adding "/f00000.bmp" (11) gives at
    // least 600.
    std::string dir = padded_path(out, 590);
    ASSERT_GE(dir.size(), 589u);
    EXPECT_EQ(run("", "--test 1 --ud '" + dir + "'"), 0);
    EXPECT_TRUE(std::regex_match(stdout_text, STATUS_LINE)) << stdout_text;
    EXPECT_TRUE(frames().empty());
    // 1600 bytes is one tick of audio, so the sound file was written even though the frame was
    // not.
    EXPECT_EQ(fs::file_size(out / "lyd.raw"), 1600u);
    EXPECT_NE(stderr_text.find("for lang"), std::string::npos) << stderr_text;
    EXPECT_EQ(std::count(stderr_text.begin(), stderr_text.end(), '\n'), 1) << stderr_text;
    // Nothing landed under a cut-off name either.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

TEST_F(Executable, ATitleNameTooLongForTheSecondPictureWritesOnlyTheFirst) {
    // The name has 595 or 596 bytes. The second picture's name adds ".2.bmp" and becomes 601 or
    // 602 bytes.
    std::string name = padded_path(out / "t.bmp", 596);
    EXPECT_EQ(run("", "--titelbillede '" + name + "'"), 0);
    EXPECT_TRUE(fs::exists(out / "t.bmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
    EXPECT_NE(stderr_text.find("for lang"), std::string::npos) << stderr_text;
}

TEST_F(Executable, SoundTestWritesTwelveSecondsOfEachPiece) {
    fs::path file = base / "lyd.raw";
    EXPECT_EQ(run("JULEN_LYDPROEVE='" + file.string() + "'", ""), 0);
    ASSERT_TRUE(fs::exists(file));
    // 5 pieces × 12 seconds × 48000 samples × 2 bytes.
    EXPECT_EQ(fs::file_size(file), 5u * 12u * 48000u * 2u);
    std::string samples = read_file(file);
    // Every piece makes some sound in its first second.
    for (int piece = 0; piece < 5; piece++) {
        size_t start = size_t(piece) * 12 * 48000 * 2;
        std::string second = samples.substr(start, 48000 * 2);
        EXPECT_NE(second.find_first_not_of('\0'), std::string::npos) << "piece " << piece;
    }
}

TEST_F(Executable, SoundTestThatCannotWriteItsFileFails) {
    std::string file = (base / "nowhere" / "lyd.raw").string();
    EXPECT_EQ(run("JULEN_LYDPROEVE='" + file + "'", ""), 1);
    // The message starts with the path and a colon, and a single line is expected. The exit code
    // is 1.
    EXPECT_EQ(stderr_text.rfind("kan ikke skrive " + file + ": ", 0), 0u) << stderr_text;
    EXPECT_EQ(std::count(stderr_text.begin(), stderr_text.end(), '\n'), 1) << stderr_text;
}

TEST_F(Executable, TitleExportWritesTwoPictures) {
    EXPECT_EQ(run("", "--titelbillede titel.bmp"), 0);
    expect_canvas_bmp(base / "titel.bmp");
    expect_canvas_bmp(base / "titel.bmp.2.bmp");
    // The second picture is named after the first with ".2.bmp" added, and it must not equal the
    // first.
    EXPECT_NE(read_file(base / "titel.bmp"), read_file(base / "titel.bmp.2.bmp"));
}

}  // namespace

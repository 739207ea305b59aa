// Command line and per-user paths.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

struct Parsed {
    bool ok;
    LaunchOptions options;
    bool bot;
};

// argv[0] holds a program name because parse_command_line reads argc and argv as main receives
// them; the const_cast only meets the char* element type.
Parsed parse(std::initializer_list<const char*> args) {
    std::vector<char*> argv = {const_cast<char*>("pimbo")};
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    Parsed p{false, LaunchOptions{}, false};
    p.ok = parse_command_line(static_cast<int>(argv.size()), argv.data(), &p.options, &p.bot);
    return p;
}

struct LevelCase {
    const char* value;
    int expected_index;
};

// start_level is zero-based, so "15" gives 14, and a bad value still parses successfully. The
// leading number is read as strtol would: " 7" gives 6 and "3abc" gives 2. Zero, negatives, 16,
// words, the empty string and a value too big for int all fall back to index 0.
TEST(CommandLine, LevelNumbersOutsideOneToFifteenStartAtTheFirstLevel) {
    const LevelCase cases[] = {
        {"1", 0}, {"15", 14}, {"16", 0}, {"0", 0}, {"x", 0}, {"-1", 0}, {" 7", 6},
        {"3abc", 2}, {"4294967297", 0}, {"", 0},
    };
    for (const LevelCase& c : cases) {
        Parsed p = parse({"--bane", c.value});
        ASSERT_TRUE(p.ok) << c.value;
        EXPECT_EQ(p.options.start_level, c.expected_index) << "--bane " << c.value;
    }
}

// "-3" is taken as the value of --test rather than as an option, so a value is consumed whatever
// it looks like. The --by value is passed but its result is not checked here.
TEST(CommandLine, EveryOptionTakesItsValue) {
    Parsed p = parse({"--bot", "--fuldskaerm", "--skala", "3", "--test", "-3", "--script", "s.txt",
                      "--ud", "out", "--titelbillede", "t.bmp", "--sprog", "de", "--by", "7"});
    ASSERT_TRUE(p.ok);
    EXPECT_TRUE(p.bot);
    EXPECT_EQ(p.options.fullscreen, 1);
    EXPECT_EQ(p.options.scale, 3);
    EXPECT_EQ(p.options.test_ticks, -3);
    EXPECT_STREQ(p.options.script_path, "s.txt");
    EXPECT_STREQ(p.options.output_dir, "out");
    EXPECT_STREQ(p.options.title_image_path, "t.bmp");
    EXPECT_STREQ(p.options.language_code, "de");
}

// With no arguments the output directory is "." and not empty, so parsing fills in defaults rather
// than leaving a zeroed struct.
TEST(CommandLine, DefaultsWithoutArguments) {
    Parsed p = parse({});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.start_level, 0);
    EXPECT_EQ(p.options.test_ticks, 0);
    EXPECT_EQ(p.options.scale, 0);
    EXPECT_STREQ(p.options.output_dir, ".");
    EXPECT_EQ(p.options.script_path, nullptr);
    EXPECT_FALSE(p.bot);
}

// A repeated option overwrites the earlier value: level 5 becomes index 4, and the later language
// code is kept.
TEST(CommandLine, LaterOccurrenceWins) {
    Parsed p = parse({"--bane", "3", "--sprog", "de", "--bane", "5", "--sprog", "fr"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.start_level, 4);
    EXPECT_STREQ(p.options.language_code, "fr");
}

// Rejected cases: an option at the end with no value, a single dash, an empty argument, a
// differently cased option and a bare word. The failure message names the last argument.
TEST(CommandLine, UnknownArgumentsAndMissingValuesAreRejected) {
    for (auto args : {std::vector<const char*>{"--sprog"}, {"--bane"}, {"--test", "5", "--ud"},
                      {"-bane", "3"}, {""}, {"--BOT"}, {"extra"}}) {
        std::vector<char*> argv = {const_cast<char*>("pimbo")};
        for (const char* a : args) argv.push_back(const_cast<char*>(a));
        LaunchOptions options;
        bool bot = false;
        EXPECT_FALSE(parse_command_line(static_cast<int>(argv.size()), argv.data(), &options, &bot))
            << args.back();
    }
}

// The data folder is HOME plus .local/share and a fixed folder name, and both files go inside it.
TEST(UserPaths, BuiltFromHome) {
    ASSERT_TRUE(build_user_paths("/home/pingvin"));
    EXPECT_STREQ(data_dir, "/home/pingvin/.local/share/pimbo-miss-lumi");
    EXPECT_STREQ(records_path, "/home/pingvin/.local/share/pimbo-miss-lumi/rekorder.txt");
    EXPECT_STREQ(settings_path, "/home/pingvin/.local/share/pimbo-miss-lumi/indstillinger.txt");
}

// A 995-byte HOME is too long. A failed build leaves all three paths empty, even after the
// previous test filled them, so no partial path survives.
TEST(UserPaths, UnsetOrOverlongHomeKeepsNoFiles) {
    EXPECT_FALSE(build_user_paths(nullptr));
    EXPECT_STREQ(records_path, "");
    std::string long_home(995, 'h');
    EXPECT_FALSE(build_user_paths(long_home.c_str()));
    EXPECT_STREQ(data_dir, "");
    EXPECT_STREQ(records_path, "");
    EXPECT_STREQ(settings_path, "");
}

}  // namespace

// test_language.cpp: matching codes and locales against the language table, and the start-up choice
// from the request, the preferred locales and the locale variables.
#include <gtest/gtest.h>

#include <cstdlib>

#include "text/language.h"
#include "text/messages.h"
#include "text_canvas.h"

namespace {

struct MatchCase { const char* input; const char* code; };  // code nullptr: no match
const MatchCase MATCH_CASES[] = {
    {"en_US.UTF-8", "en"}, {"de-AT", "de"},    {"pt_BR.UTF-8", "pt_BR"}, {"pt-br", "pt_BR"},
    {"pt_PT", "pt"},       {"pt", "pt"},       {"pt_B", "pt"},           {"nn_NO", "nb"},
    {"no", "nb"},          {"C", nullptr},     {"POSIX", nullptr},       {"fil", nullptr},
    {"ru", "uk"},          {"iw", "he"},       {"in", "id"},             {"kl", "da"},
    {"fo", "da"},          {"EN", "en"},       {"zh_TW", "zh"},          {"", nullptr},
    {"_en", nullptr},      {"e", nullptr},     {"sr", nullptr},          {"uk_UA@euro", "uk"},
};

// For a non-null expected code, the index is checked through language_code, so a match has to be a
// valid table index; -1 is the only no-match result. The table shows the rules: the region after
// '_' or '-' counts only when it names a table entry ("pt_BR", "pt-br"), otherwise the bare
// language is used ("pt_B" gives "pt"). Encoding and '@' suffixes are dropped, case is ignored,
// and some codes land on a related entry ("no" and "nn" give "nb", "ru" gives "uk", "kl" gives
// "da").
TEST(MatchLanguageCode, Table) {
    for (const MatchCase& c : MATCH_CASES) {
        int index = match_language_code(c.input);
        if (c.code)
            EXPECT_STREQ(language_code(index), c.code) << c.input;
        else
            EXPECT_EQ(index, -1) << c.input;
    }
    // A null input counts as no match rather than being read.
    EXPECT_EQ(match_language_code(nullptr), -1);
}

// The table order is the language index that the other tests rely on: 5 is "en", 31 is the last
// entry, and 20 to 23 (he, ar, fa, ur) are the right-to-left languages.
TEST(LanguageTable, CodesInOrder) {
    const char* codes[LANGUAGE_COUNT] = {"da", "sv", "nb", "fi", "is", "en", "de", "nl", "fr", "it", "es",
                                         "pt", "pt_BR", "pl", "cs", "hu", "ro", "el", "tr", "uk", "he", "ar",
                                         "fa", "ur", "hi", "bn", "th", "vi", "id", "ko", "ja", "zh"};
    for (int i = 0; i < LANGUAGE_COUNT; i++) EXPECT_STREQ(language_code(i), codes[i]);
    for (int rtl : {20, 21, 22, 23}) EXPECT_EQ(LANGUAGES[rtl].right_to_left, 1);
    EXPECT_EQ(LANGUAGES[5].right_to_left, 0);
}

// 31 is the last valid index; 32 (LANGUAGE_COUNT) and -1 must leave the language unchanged. The
// guard puts current_language back when the test ends.
TEST(SetLanguage, IgnoresIndicesOutsideTheTable) {
    LanguageGuard guard;
    set_language(31);
    EXPECT_EQ(get_language(), 31);
    set_language(32);
    set_language(-1);
    EXPECT_EQ(get_language(), 31);
}

// Controls every variable SDL and choose_language read; SDL's preferred locales come from the
// same variables on Linux, so "no preferred locales" means all of them unset.
class ChooseLanguage : public ::testing::Test {
  protected:
    // choose_language writes current_language and locale_is_russian, so TearDown resets both as
    // well as the variables, and each test starts from English with the flag clear.
    const char* names[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* n : names) unsetenv(n);
    }
    void TearDown() override {
        for (const char* n : names) unsetenv(n);
        current_language = LANGUAGE_EN;
        locale_is_russian = 0;
    }
    const char* chosen() const { return language_code(current_language); }
};

TEST_F(ChooseLanguage, RequestWinsOverTheLocale) {
    setenv("LANG", "fr_FR.UTF-8", 1);
    choose_language("de");
    EXPECT_STREQ(chosen(), "de");
    EXPECT_EQ(locale_is_russian, 0);
}

// The flag depends on the locale, not on the request: asking for "ru" with no locale set gives
// Ukrainian with the flag at 0, and the same request under a Russian LANG sets it to 1.
TEST_F(ChooseLanguage, RequestedRussianIsUkrainianAndFlagsOnlyARussianLocale) {
    choose_language("ru");
    EXPECT_STREQ(chosen(), "uk");
    EXPECT_EQ(locale_is_russian, 0);
    setenv("LANG", "ru_RU.UTF-8", 1);
    choose_language("ru");
    EXPECT_EQ(locale_is_russian, 1);
}

// A request that matches no table entry is ignored, as if none had been given.
TEST_F(ChooseLanguage, UnknownRequestFallsBackToTheLocale) {
    setenv("LANG", "sv_SE.UTF-8", 1);
    choose_language("xx");
    EXPECT_STREQ(chosen(), "sv");
}

// LANGUAGE is tried first, one colon-separated entry at a time ("xx:fo" gives "da"); an empty or
// unmatched value passes on to the next variable; "en" is the fallback, and "C" or "POSIX" never
// match.
TEST_F(ChooseLanguage, VariablesInOrderWithColonLists) {
    struct Case { const char* language; const char* lc_all; const char* lang; const char* expected; };
    const Case cases[] = {
        {nullptr, "nn_NO.UTF-8", nullptr, "nb"},
        {"xx:fo", nullptr, nullptr, "da"},
        {"", "it_IT", nullptr, "it"},          // set but empty passes on
        {"xx:yy", nullptr, "pt_BR.UTF-8", "pt"},  // SDL's preferred locales name only the language
        {nullptr, nullptr, nullptr, "en"},     // nothing usable at all
        {"C", "POSIX", "C.UTF-8", "en"},
    };
    for (const Case& c : cases) {
        // SetUp is called again by hand because the fixture runs it only once per test, and each
        // case must start with all four variables unset.
        SetUp();
        if (c.language) setenv("LANGUAGE", c.language, 1);
        if (c.lc_all) setenv("LC_ALL", c.lc_all, 1);
        if (c.lang) setenv("LANG", c.lang, 1);
        // Starting from index 0 ("da") shows that an "en" result really came from the fallback and
        // not from a value left over.
        current_language = 0;
        choose_language(nullptr);
        EXPECT_STREQ(chosen(), c.expected) << (c.language ? c.language : "-") << " " << (c.lc_all ? c.lc_all : "-");
    }
}

TEST_F(ChooseLanguage, RussianLocaleChoosesUkrainianAndSetsTheFlag) {
    setenv("LANG", "ru_RU.UTF-8", 1);
    choose_language(nullptr);
    EXPECT_STREQ(chosen(), "uk");
    EXPECT_EQ(locale_is_russian, 1);
    // Each call sets the flag afresh, so a Ukrainian locale clears the 1 left by the Russian one.
    setenv("LANG", "uk_UA.UTF-8", 1);
    choose_language(nullptr);
    EXPECT_EQ(locale_is_russian, 0);
}

TEST_F(ChooseLanguage, LongVariableIsCutNotOverrun) {
    // The value is 403 bytes long, so ":de" begins at byte 400.
    std::string value(400, 'x');
    value += ":de";
    setenv("LC_ALL", value.c_str(), 1);  // a variable SDL's preferred locales do not read
    choose_language(nullptr);
    EXPECT_STREQ(chosen(), "en");  // ":de" lies past the 127 bytes that are read
}

// Message 2 holds the game's name; index 0 is "da", which is why the first text differs from the
// English one.
TEST(CurrentGameName, IsMessage2) {
    LanguageGuard guard;
    set_language(0);
    EXPECT_STREQ(current_game_name(), "Pimbo redder Rovo Lumi");
    set_language(LANGUAGE_EN);
    EXPECT_STREQ(current_game_name(), "Pimbo Saves Rovo Lumi");
}

}  // namespace

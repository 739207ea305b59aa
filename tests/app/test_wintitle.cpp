// The window title: the UTF-8 stepping rule, the width estimate and the ticker.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/wintitle.h"
#include "text/language.h"

namespace {

TEST(TitleText, StepsAndWidthsOfCharacters) {
    struct Case {
        const char* text;
        int length;
        int width;
    };
    // Each case gives one character's byte step and its estimated width in pixels; truncated,
    // stray or invalid lead bytes step a single byte and count as 8 wide, like ASCII.
    const Case cases[] = {
        {"A", 1, 8},
        {"\xC3\xA6", 2, 9},          // æ: lead byte & 0x1E is not 0
        {"\xC1\x81", 2, 8},          // overlong lead 0xC1: & 0x1E is 0
        {"\xE2\x80\xA2", 3, 9},      // • U+2022
        {"\xE4\xB8\xAD", 3, 16},     // 中
        {"\xF0\x9F\x98\x80", 4, 16},
        {"\xC3", 1, 8},              // cut short by the end
        {"\xE2\x80", 1, 8},
        {"\x80", 1, 8},              // stray continuation byte
        {"\xF8\x80\x80\x80", 1, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(title_char_length(c.text), c.length) << c.text;
        EXPECT_EQ(title_char_width(c.text), c.width) << c.text;
    }
}

TEST(TitleText, TickerWrapsAfterTheTextAndTenBlanks) {
    set_language(LANGUAGE_EN);
    build_window_title();
    std::string title = window_title();
    ASSERT_NE(title.find("   \xE2\x80\xA2   "), std::string::npos);
    int count = 0;
    // Counting characters with the same stepping rule gives the ticker's period: count plus the
    // ten trailing blanks.
    for (const char* s = title.c_str(); *s; s += title_char_length(s)) count++;

    char first[1400], view[1400];
    // At 830 pixels the title does not fit, so the view scrolls, and a forced first call starts at
    // the title's beginning.
    ASSERT_TRUE(next_title_view(830, true, first, sizeof first));
    EXPECT_EQ(std::strncmp(first, title.c_str(), 10), 0);
    // Each further call shifts the view by one character. For a 50-character title, views 1 to 59
    // all differ from the first, and view 60 repeats it.
    for (int i = 1; i < count + 10; i++) {
        ASSERT_TRUE(next_title_view(830, false, view, sizeof view));
        EXPECT_NE(std::string(view), std::string(first)) << "step " << i;
    }
    ASSERT_TRUE(next_title_view(830, false, view, sizeof view));
    EXPECT_STREQ(view, first) << "back at the start after count + 10 steps";
}

TEST(TitleText, AWideWindowShowsTheWholeTitleOnce) {
    set_language(LANGUAGE_EN);
    build_window_title();
    char view[1400];
    // At 100000 pixels the whole title fits, so there is nothing to scroll.
    ASSERT_TRUE(next_title_view(100000, false, view, sizeof view));
    EXPECT_STREQ(view, window_title());
    EXPECT_FALSE(next_title_view(100000, false, view, sizeof view)) << "no update while nothing changes";
    EXPECT_TRUE(next_title_view(100000, true, view, sizeof view)) << "a forced refresh shows it again";
}

}  // namespace

// test_font.cpp: UTF-8 decoding, glyph lookup, measuring and drawing of free text.
#include <gtest/gtest.h>

#include "text/font.h"
#include "text_canvas.h"

namespace {

int advance(uint32_t codepoint, int large = 0) {
    return (large ? FONT_LARGE_ADVANCE : FONT_SMALL_ADVANCE)[glyph_index(codepoint)];
}

struct DecodeCase { const char* bytes; uint32_t codepoint; int consumed; };
const DecodeCase DECODE_CASES[] = {
    {"A", 'A', 1},
    {"\xC3\xA9", 0xE9, 2},             // é
    {"\xE1\xBB\xB1", 0x1EF1, 3},       // ự
    {"\xE2\x82\xAC", 0x20AC, 3},       // €, decoded but not in the font
    {"\xC3", '?', 1},                  // cut short by the end of the text
    {"\xE1\xBB", '?', 1},
    {"\x80", '?', 1},                  // a continuation byte where a lead byte belongs
    {"\xF0\x9F\x98\x80", '?', 1},      // four-byte characters are not decoded
    {"\xFF", '?', 1},
};

TEST(NextCodepoint, Cases) {
    for (const DecodeCase& c : DECODE_CASES) {
        int consumed = 0;
        EXPECT_EQ(next_codepoint(c.bytes, &consumed), c.codepoint) << c.bytes;
        EXPECT_EQ(consumed, c.consumed) << c.bytes;
    }
}

TEST(GlyphIndex, FindsListedCodepointsAndGivesQuestionMarkOtherwise) {
    for (int i = 0; i < FONT_GLYPH_COUNT; i++) ASSERT_EQ(glyph_index(FONT_CODEPOINTS[i]), i);
    for (uint32_t c : {0x00u, 0x1Fu, 0x7Fu, 0xA0u, 0x250u, 0x20ACu, 0x1F600u, 0xFFFFFFFFu})
        EXPECT_EQ(glyph_index(c), FONT_QUESTION_MARK) << std::hex << c;
}

// A text is 5 wide plus (a - 5) for each character: the cells overlap by their outline.
TEST(MeasureText, SumsAdvancesLessTheOverlap) {
    for (int large : {0, 1}) {
        EXPECT_EQ(measure_text("", large), 5);
        EXPECT_EQ(measure_text(nullptr, large), 5);
        int a = advance('A', large);
        EXPECT_EQ(measure_text("A", large), a);
        EXPECT_EQ(measure_text("AA", large), 2 * a - 5);
        int q = advance('?', large);
        EXPECT_EQ(measure_text("\xF0\x9F\x98\x80", large), 5 + 4 * (q - 5)) << "four question marks";
        EXPECT_EQ(measure_text("x\xC3", large), 5 + advance('x', large) - 5 + q - 5);
        EXPECT_EQ(measure_text("\xE2\x82\xAC", large), q) << "one question mark";
        EXPECT_EQ(measure_text("\xC3\xA9\xE1\xBB\xB1", large), 5 + advance(0xE9, large) - 5 + advance(0x1EF1, large) - 5);
    }
}

TEST(MeasureText, EveryByteStringIsSafe) {
    char text[4] = {};
    for (int b0 = 1; b0 < 256; b0++)
        for (int b1 : {0, 0x41, 0x80, 0xBF, 0xC3, 0xE1}) {
            text[0] = char(b0);
            text[1] = char(b1);
            text[2] = 0;
            EXPECT_GE(measure_text(text, 0), 5);
            EXPECT_GE(draw_text(text, 1, 1, rgba(255, 255, 255), 500, 300, 1.0f), 0);
        }
}

class DrawText : public ::testing::Test {
  protected:
    TextCanvas& canvas = TextCanvas::get();
    void SetUp() override { canvas.clear(); }
};

TEST_F(DrawText, EmptyTextDrawsNothingAndReturnsScaledFive) {
    EXPECT_EQ(draw_text("", 0, 0, rgba(255, 255, 255), 100, 100, 2.5f), 12);
    int first, last;
    canvas.ink_columns(0, CANVAS_H, &first, &last);
    EXPECT_GT(first, last);
}

// Right alignment ends the last cell exactly at x; left alignment starts the first cell at x.
TEST_F(DrawText, AlignmentPlacesTheCells) {
    struct Case { int align; int x; int left; int right; };
    int w = measure_text("1234", 0);
    const Case cases[] = {{0, 300, 300, 300 + w}, {1, 500, 500 - w / 2, 500 + (w + 1) / 2}, {2, 700, 700 - w, 700}};
    for (const Case& c : cases) {
        canvas.clear();
        EXPECT_EQ(draw_text_at("1234", c.x, 200, 0, c.align, rgba(255, 255, 255)), w);
        int first, last;
        canvas.ink_columns(200, 228, &first, &last);
        EXPECT_GE(first, c.left) << "align " << c.align;
        EXPECT_LE(last, c.right) << "align " << c.align;
        EXPECT_LE(first, c.left + 6) << "align " << c.align;
        EXPECT_GE(last, c.right - 6) << "align " << c.align;
        EXPECT_FALSE(canvas.any_ink(0, CANVAS_W, 0, 200)) << "nothing above the cell's top";
        EXPECT_FALSE(canvas.any_ink(0, CANVAS_W, 228, CANVAS_H)) << "nothing below the cell";
    }
}

}  // namespace

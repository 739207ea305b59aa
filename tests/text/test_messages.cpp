// test_messages.cpp: measuring, fitting, aligning and drawing messages, right-to-left lay-out, nested
// messages, arguments and the ring of format buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "text/font.h"
#include "text/messages.h"
#include "text_canvas.h"

namespace {

// The layout width of a glyph piece: its atlas rectangle width less 16, halved, times the scale
// factor. Glyph numbers start at 1, so rectangle glyph - 1 belongs to glyph number glyph; a width
// of 80 gives (80 - 16) * 0.5 = 32 at factor 1.
float glyph_width(int glyph, float factor = 1.0f) {
    return float(LANGUAGES[current_language].glyph_rects[glyph - 1][2] - 16) * 0.5f * factor;
}

// Each test starts in English, so message ids refer to the English texts; the guard member
// restores the language the test found.
class Messages : public ::testing::Test {
  protected:
    LanguageGuard guard;
    void SetUp() override { set_language(LANGUAGE_EN); }
};

// English message 21 has four pieces: text, argument, text, argument. An argument piece carries
// its own text and is 4 narrower than measure_text reports for it, and the message width is the
// sum of all piece widths.
TEST_F(Messages, LevelOfArgumentsAreFreeText) {
    const char* args[] = {"3", "15"};
    MessagePiece pieces[MESSAGE_MAX_PIECES];
    MessageMeasure m = measure_message(21, 0, args, 2, pieces);
    ASSERT_EQ(m.count, 4);
    EXPECT_GT(pieces[0].glyph, 0);
    EXPECT_STREQ(pieces[1].text, "3");
    EXPECT_GT(pieces[2].glyph, 0);
    EXPECT_STREQ(pieces[3].text, "15");
    EXPECT_FLOAT_EQ(pieces[1].width, float(measure_text("3", 0) - 4));
    EXPECT_FLOAT_EQ(pieces[3].width, float(measure_text("15", 0) - 4));
    EXPECT_FLOAT_EQ(m.width, glyph_width(pieces[0].glyph) + pieces[1].width + glyph_width(pieces[2].glyph) + pieces[3].width);
    EXPECT_EQ(m.factor, 1.0f);
}

// Message 36 has its own large run, whose glyph rectangle is 116 high, and it is drawn at factor
// 1. Message 41 has no large run, so a large request takes the normal run scaled by 17/9 and every
// width grows by that factor.
TEST_F(Messages, LargeRequestUsesTheLargeRunOrScalesTheNormalOne) {
    MessagePiece pieces[MESSAGE_MAX_PIECES];
    MessageMeasure with_large = measure_message(36, 1, nullptr, 0, pieces);
    EXPECT_EQ(with_large.factor, 1.0f);
    EXPECT_EQ(LANGUAGES[current_language].glyph_rects[pieces[0].glyph - 1][3], 116);

    MessageMeasure normal = measure_message(41, 0, nullptr, 0, nullptr);
    MessageMeasure scaled = measure_message(41, 1, nullptr, 0, pieces);
    EXPECT_EQ(scaled.factor, 17.0f / 9.0f);
    EXPECT_FLOAT_EQ(scaled.width, normal.width * (17.0f / 9.0f));
}

// A missing argument is the empty text: 5 wide in the font, so 1 (normal) or -1 (large) here.
TEST_F(Messages, MissingArgumentsAreEmptyText) {
    // A null entry in the argument list measures the same as no argument at all.
    const char* args[] = {nullptr};
    float with_null = measure_message(14, 0, args, 1, nullptr).width;
    float without = measure_message(14, 0, nullptr, 0, nullptr).width;
    EXPECT_FLOAT_EQ(with_null, without);
    MessagePiece pieces[MESSAGE_MAX_PIECES];
    measure_message(14, 1, nullptr, 0, pieces);
    EXPECT_FLOAT_EQ(pieces[0].width, -1.0f);  // "{1} points": the slot comes first
}

// message_ref(1) makes an argument that is laid out as message 1: the piece is marked nested = 1
// and is exactly as wide as message 1 measured alone.
TEST_F(Messages, MessageReferenceIsMeasuredAsThatMessage) {
    const char* args[] = {message_ref(1)};
    MessagePiece pieces[MESSAGE_MAX_PIECES];
    MessageMeasure m = measure_message(7, 0, args, 1, pieces);
    ASSERT_EQ(m.count, 2);
    EXPECT_EQ(pieces[1].nested, 1);
    EXPECT_FLOAT_EQ(pieces[1].width, measure_message(1, 0, nullptr, 0, nullptr).width);

    // The marker byte followed by an id outside the table, a negative id or a number too large for
    // an int gives nested = -1, no text and a width of 0.
    const char* bad[] = {"\x01" "42", "\x01-1", "\x01" "99999999999999999999"};
    for (const char* arg : bad) {
        measure_message(7, 0, &arg, 1, pieces);
        EXPECT_EQ(pieces[1].nested, -1) << arg + 1;
        EXPECT_EQ(pieces[1].text, nullptr);
        EXPECT_EQ(pieces[1].width, 0.0f);
    }
}

// Ids outside 0 to MESSAGE_COUNT - 1, including the smallest int, give no pieces and draw nothing.
// Message 2 has a large run only, so its normal size is empty too.
TEST_F(Messages, IdsOutsideTheTableAndTheMissingNormalTitleAreEmpty) {
    for (int id : {42, -1, 1000, -2147483647 - 1}) {
        EXPECT_EQ(measure_message(id, 0, nullptr, 0, nullptr).count, 0);
        EXPECT_EQ(draw_message(id, 10, 10, 0, 0, rgba(255, 255, 255), "x"), 0);
    }
    EXPECT_EQ(measure_message(2, 0, nullptr, 0, nullptr).count, 0);
    EXPECT_EQ(draw_message(2, 10, 10, 0, 0, rgba(255, 255, 255)), 0);
}

// format_int and message_ref share a ring of 16 buffers. The first call and the 15 after it all
// keep their text, and the 17th call reuses the first buffer, so the same pointer then reads
// "\x01" "41" while results[0] still holds "0".
TEST(FormatRing, SeventeenCallsWrapAround) {
    const char* first = format_int(-5);
    EXPECT_STREQ(first, "-5");
    const char* results[16];
    for (int i = 0; i < 15; i++) results[i] = format_int(i);
    EXPECT_STREQ(first, "-5") << "sixteen results stay valid";
    const char* seventeenth = message_ref(41);
    EXPECT_EQ(seventeenth, first);
    EXPECT_STREQ(first, "\x01" "41");
    EXPECT_STREQ(results[0], "0");
    EXPECT_STREQ(format_int(-2147483647 - 1), "-2147483648");
}

// The canvas is shared by every test in the program, so it is cleared before each test and the ink
// checks see only that test's drawing.
class DrawMessages : public Messages {
  protected:
    TextCanvas& canvas = TextCanvas::get();
    void SetUp() override {
        Messages::SetUp();
        canvas.clear();
    }
};

// At scale 1 a normal message's pieces span rows y - 2 to y + 32, a large one's y - 5 to y + 53.
TEST_F(DrawMessages, MessageSitsInTheRowsOfItsSize) {
    struct Case { int id; int large; int top; int bottom; };
    const Case cases[] = {{20, 0, -2, 32}, {16, 1, -5, 53}};
    for (const Case& c : cases) {
        canvas.clear();
        int w = draw_message(c.id, 100, 300, c.large, 0, rgba(255, 255, 255));
        // The returned width is the measured width cut to an int; ink may spill 4 columns past
        // either end.
        EXPECT_EQ(w, int(measure_message_width(c.id, c.large, nullptr, 0)));
        EXPECT_TRUE(canvas.any_ink(100, 100 + w, 300, 300 + c.bottom));
        EXPECT_FALSE(canvas.any_ink(0, CANVAS_W, 0, 300 + c.top)) << "large " << c.large;
        EXPECT_FALSE(canvas.any_ink(0, CANVAS_W, 300 + c.bottom + 1, CANVAS_H)) << "large " << c.large;
        int first, last;
        canvas.ink_columns(0, CANVAS_H, &first, &last);
        EXPECT_GE(first, 100 - 4);
        EXPECT_LE(last, 100 + w + 4);
    }
}

// Too wide: shrunk to exactly the maximum width and moved down to keep its middle line.
TEST_F(DrawMessages, WideMessageIsShrunkToTheMaximumWidth) {
    // With the centre alignment at x = 500 and a limit of 400, the shrunk message spans 300 to
    // 700. With s the scale, its top moves down by (1 - s) * 9 and the -2 row overhang shrinks to
    // -2 * s, with one row of slack for rounding. For example, full = 800 gives s = 0.5 and top =
    // int(300 + 4.5 - 1) - 1 = 302.
    float full = measure_message_width(19, 0, nullptr, 0);
    ASSERT_GT(full, 400.0f);
    int w = draw_message_fit(19, 500, 300, 0, 1, rgba(255, 255, 255), 400);
    EXPECT_NEAR(w, 400, 1);
    int first, last;
    canvas.ink_columns(0, CANVAS_H, &first, &last);
    EXPECT_GE(first, 300 - 3);
    EXPECT_LE(last, 700 + 3);
    EXPECT_LE(first, 300 + 10);
    EXPECT_GE(last, 700 - 10);
    float s = 400.0f / full;
    int top = int(300 + (1 - s) * 9 - 2 * s) - 1;
    EXPECT_FALSE(canvas.any_ink(0, CANVAS_W, 0, top));
    EXPECT_EQ(draw_message_fit(19, 500, 300, 0, 1, rgba(255, 255, 255), 0), int(full)) << "0: no limit";
}

// Right to left: the same span as the measurement, the first piece at the right end.
TEST_F(DrawMessages, RightToLeftCentredMessageKeepsItsSpan) {
    // Arabic is a right-to-left language. The first argument is ten spaces and the second is
    // empty.
    set_language(language_index("ar"));
    const char* args[] = {"          ", ""};  // a blank first argument leaves a gap where it lies
    MessagePiece pieces[MESSAGE_MAX_PIECES];
    MessageMeasure m = measure_message(21, 0, args, 2, pieces);
    int w = draw_message(21, 500, 300, 0, 1, rgba(255, 255, 255), args[0], args[1]);
    EXPECT_EQ(w, int(m.width));
    // The message is centred, so its right end is x plus half the measured width, and the first
    // piece is drawn from there leftwards.
    float right = 500 + m.width / 2;
    int first, last;
    canvas.ink_columns(0, CANVAS_H, &first, &last);
    EXPECT_GE(first, int(500 - m.width / 2) - 4);
    EXPECT_LE(last, int(right) + 4);
    // Walk the pieces from the right end leftwards: glyphs have ink, the blank argument none.
    float pen = right;
    for (int i = 0; i < m.count; i++) {
        float left = pen - pieces[i].width;
        // Pieces no wider than 12 are skipped: after the 5-column margin on each side there is too
        // little left to test.
        if (pieces[i].width > 12) {
            bool ink = canvas.any_ink(int(left) + 5, int(pen) - 5, 298, 334);
            if (pieces[i].glyph > 0) {
                EXPECT_TRUE(ink) << "piece " << i;
            }
            if (pieces[i].text && pieces[i].text[0] == ' ') {
                EXPECT_FALSE(ink) << "piece " << i;
            }
        }
        pen = left;
    }
}

TEST_F(DrawMessages, NestedMessageIsDrawnInsideTheSentence) {
    // The empty slot alone measures 1 (see the missing-argument case), so the sentence is message
    // 7's width less that 1 plus message 1's width. In English the slot ends the sentence, so
    // message 1's ink lies in the last own columns.
    int w = draw_message(7, 0, 300, 0, 0, rgba(255, 255, 255), message_ref(1));
    EXPECT_EQ(w, int(measure_message_width(7, 0, nullptr, 0) - 1 + measure_message_width(1, 0, nullptr, 0)));
    float own = measure_message_width(1, 0, nullptr, 0);
    EXPECT_TRUE(canvas.any_ink(int(w - own) + 2, w - 2, 300, 330));
}

// Every message is drawn at both sizes with broken UTF-8, a bare marker byte and a reference in
// each slot. There is no result to compare: the test passes if no call crashes.
TEST_F(DrawMessages, AnyArgumentBytesAreSafe) {
    const char* odd[] = {"\xC3", "\xFF\xFE", "\x01", "\x01" "7", "\xF0\x9F\x98\x80\xF0", "\x80\x80\x80"};
    for (int id = 0; id < MESSAGE_COUNT; id++)
        for (int large : {0, 1})
            for (const char* arg : odd) draw_message(id, 500, 300, large, 1, rgba(255, 255, 255), arg, arg, arg, arg);
    SUCCEED();
}

}  // namespace

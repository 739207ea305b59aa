// test_tables.cpp: the generated language and font tables against the message files and the
// layout rules of the atlases.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "embedded_assets.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"

namespace {

// The message ids that have a large run. Unlike the contact sheet's list, this one includes 2,
// whose run is a single 1 x 1 glyph.
const int LARGE_MESSAGES[] = {2, 8, 10, 12, 13, 14, 16, 17, 18, 24, 25, 26, 27, 28, 31, 32, 33, 34, 36};

bool has_large(int id) {
    for (int m : LARGE_MESSAGES)
        if (m == id) return true;
    return false;
}

// "number = text" lines; an empty vector when the file cannot be read.
std::vector<std::string> read_message_file(const char* code) {
    std::ifstream in(std::string(PIMBO_SOURCE_DIR) + "/assets/text/messages/" + code + ".txt", std::ios::binary);
    std::vector<std::string> texts;
    if (!in) return texts;
    texts.resize(MESSAGE_COUNT);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find(" = ");
        int id = std::stoi(line.substr(0, eq));
        if (id >= 0 && id < MESSAGE_COUNT) texts[id] = line.substr(eq + 3);
    }
    return texts;
}

// The message cut at its placeholders: text stretches and {n} as the string "{n}".
std::vector<std::string> cut(const std::string& message) {
    std::vector<std::string> parts;
    std::string stretch;
    for (size_t i = 0; i < message.size(); i++) {
        if (message[i] == '{' && i + 2 < message.size() && message[i + 2] == '}') {
            if (!stretch.empty()) parts.push_back(stretch);
            stretch.clear();
            parts.push_back(message.substr(i, 3));
            i += 2;
        } else {
            stretch += message[i];
        }
    }
    if (!stretch.empty()) parts.push_back(stretch);
    return parts;
}

struct PngHeader { uint32_t width, height; int depth, colour_type; };
// Bytes 1 to 3 of a PNG spell "PNG". Width and height are the big-endian words at 16 and 20, and
// bit depth and colour type are bytes 24 and 25. Too short or not a PNG gives all zeros, which
// then fails the size checks.
PngHeader png_header(const unsigned char* bytes, int size) {
    auto be32 = [&](int at) { return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3]; };
    if (size < 26 || memcmp(bytes + 1, "PNG", 3) != 0) return {0, 0, 0, 0};
    return {be32(16), be32(20), bytes[24], bytes[25]};
}

// The parameter is a language index; the suite runs once for each index 0 to LANGUAGE_COUNT - 1.
class LanguageTables : public ::testing::TestWithParam<int> {};

// The texts built into the table must equal the file's texts byte for byte. A missing file gives
// an empty vector and stops at the size check.
TEST_P(LanguageTables, MessagesAreTheFileTexts) {
    const LanguageRecord& lang = LANGUAGES[GetParam()];
    std::vector<std::string> texts = read_message_file(lang.code);
    ASSERT_EQ(texts.size(), size_t(MESSAGE_COUNT)) << "no message file for " << lang.code;
    for (int id = 0; id < MESSAGE_COUNT; id++) EXPECT_EQ(texts[id], lang.messages[id]) << lang.code << " message " << id;
}

// Every run is its message cut at the placeholders; glyphs are numbered by first occurrence and a
// piece of text met again in the same size gets its old number.
TEST_P(LanguageTables, RunsFollowTheMessagesAndNumberGlyphsByFirstOccurrence) {
    const LanguageRecord& lang = LANGUAGES[GetParam()];
    // The key is (text, size), so the same stretch of text gets one glyph number for normal and a
    // different one for large. The counter runs across all messages in id order, normal before
    // large.
    std::map<std::pair<std::string, int>, int> numbers;
    int next = 1;
    for (int id = 0; id < MESSAGE_COUNT; id++) {
        for (int large = 0; large < 2; large++) {
            // Runs are found at 2 * id + large, and 0xFFFF means the message has no run at that
            // size.
            uint16_t start = lang.run_index[2 * id + large];
            bool exists = large ? has_large(id) : id != 2;
            ASSERT_EQ(start != 0xFFFF, exists) << lang.code << " message " << id << " size " << large;
            if (!exists) continue;
            const int16_t* run = lang.glyph_runs + start;
            // Message 2's large run is one new glyph followed by the terminator 0, with a 1 x 1
            // rectangle whose fifth field is 0.
            if (id == 2) {
                EXPECT_EQ(run[0], next) << lang.code;
                EXPECT_EQ(run[1], 0);
                const int16_t* r = lang.glyph_rects[run[0] - 1];
                EXPECT_EQ(r[2], 1);
                EXPECT_EQ(r[3], 1);
                EXPECT_EQ(r[4], 0);
                next++;
                continue;
            }
            std::vector<std::string> parts = cut(lang.messages[id]);
            size_t i = 0;
            for (; i < parts.size(); i++) {
                if (parts[i][0] == '{' && parts[i].size() == 3 && parts[i][2] == '}') {
                    // A slot is stored as its negative argument number, so "{1}" is -1.
                    EXPECT_EQ(run[i], -(parts[i][1] - '0')) << lang.code << " message " << id;
                    continue;
                }
                auto key = std::make_pair(parts[i], large);
                if (!numbers.count(key)) numbers[key] = next++;
                ASSERT_EQ(run[i], numbers[key]) << lang.code << " message " << id << " piece \"" << parts[i] << "\"";
                const int16_t* r = lang.glyph_rects[run[i] - 1];
                // Normal glyph rectangles are 68 high and large ones 116, with fifth fields of 44
                // and 80. A width over 16 keeps glyph_width in the messages test positive.
                EXPECT_EQ(r[3], large ? 116 : 68);
                EXPECT_EQ(r[4], large ? 80 : 44);
                EXPECT_GT(r[2], 16);
            }
            // Every run ends with a 0 entry right after its last part.
            EXPECT_EQ(run[i], 0) << lang.code << " message " << id << ": run not ended";
        }
    }
}

// Rows of the 4096-wide atlas, 1 pixel apart; the atlas is exactly as high as its last row needs.
TEST_P(LanguageTables, GlyphRectanglesArePackedInsideTheAtlas) {
    const LanguageRecord& lang = LANGUAGES[GetParam()];
    int glyphs = 0;
    for (int i = 0; i < 2 * MESSAGE_COUNT; i++) {
        if (lang.run_index[i] == 0xFFFF) continue;
        // The highest glyph number used by any run is the number of rectangles to check.
        for (const int16_t* e = lang.glyph_runs + lang.run_index[i]; *e; e++)
            if (*e > glyphs) glyphs = *e;
    }
    PngHeader png = png_header(lang.atlas_png, lang.atlas_png_size);
    EXPECT_EQ(png.width, 4096u) << lang.code;
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colour_type, 4) << "grey + alpha";
    int x = 0, y = 0, row_height = 0;
    // Rectangles go left to right with a 1-pixel gap. When one would pass x = 4096, it starts a
    // new row 1 pixel below the tallest rectangle of the previous row. For example, widths 3000
    // then 1200 put the second at (0, h + 1), since 3001 + 1200 > 4096.
    for (int k = 0; k < glyphs; k++) {
        const int16_t* r = lang.glyph_rects[k];
        if (x + r[2] > 4096) {
            y += row_height + 1;
            x = 0;
            row_height = 0;
        }
        EXPECT_EQ(r[0], x) << lang.code << " glyph " << k + 1;
        EXPECT_EQ(r[1], y) << lang.code << " glyph " << k + 1;
        x += r[2] + 1;
        row_height = std::max(row_height, int(r[3]));
    }
    EXPECT_EQ(png.height, uint32_t(y + row_height)) << lang.code;
}

// The title image is RGBA (colour type 6), exactly 208 high, and more than 200 but at most 4096
// wide.
TEST_P(LanguageTables, TitleImageIs208High) {
    const LanguageRecord& lang = LANGUAGES[GetParam()];
    PngHeader png = png_header(lang.title_png, lang.title_png_size);
    EXPECT_EQ(png.height, 208u) << lang.code;
    EXPECT_EQ(png.colour_type, 6) << "RGBA";
    EXPECT_GT(png.width, 200u);
    EXPECT_LE(png.width, 4096u);
}

// The test names end in the language code, for example
// All/LanguageTables.MessagesAreTheFileTexts/pt_BR.
INSTANTIATE_TEST_SUITE_P(All, LanguageTables, ::testing::Range(0, LANGUAGE_COUNT),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LANGUAGES[info.param].code); });

// The font covers exactly these ranges in this order, so an index into FONT_CODEPOINTS is a
// position in this list. The '?' entry must sit at FONT_QUESTION_MARK, the index glyph_index falls
// back to.
TEST(FontTables, CodepointsAreTheListInOrder) {
    const uint32_t ranges[][2] = {{0x20, 0x7E}, {0xA1, 0x24F}, {0x384, 0x3CE}, {0x400, 0x45F},
                                  {0x490, 0x491}, {0x1EA0, 0x1EF9}, {0x2013, 0x2013}, {0x2019, 0x2019}};
    int i = 0;
    for (const auto& r : ranges)
        for (uint32_t c = r[0]; c <= r[1]; c++, i++) ASSERT_EQ(FONT_CODEPOINTS[i], c) << "index " << i;
    EXPECT_EQ(i, FONT_GLYPH_COUNT);
    EXPECT_EQ(FONT_CODEPOINTS[FONT_QUESTION_MARK], uint32_t('?'));
}

// Cells in glyph order, 2a wide with no gap, a new row where a cell would pass x = 4096.
TEST(FontTables, CellsFollowTheLayoutRule) {
    // For each size: the cell x, y and advance tables, the row height, the largest allowed advance
    // and the embedded atlas. A cell is twice its advance wide, so at most 68 for small and 116
    // for large.
    struct Size { const int16_t *x, *y, *a; int row; int max_advance; const unsigned char* png; int png_size; };
    const Size sizes[] = {
        {FONT_SMALL_X, FONT_SMALL_Y, FONT_SMALL_ADVANCE, 56, 34, asset_text_font_small_png, asset_text_font_small_png_size},
        {FONT_LARGE_X, FONT_LARGE_Y, FONT_LARGE_ADVANCE, 94, 58, asset_text_font_large_png, asset_text_font_large_png_size}};
    for (const Size& s : sizes) {
        int x = 0, y = 0;
        for (int i = 0; i < FONT_GLYPH_COUNT; i++) {
            EXPECT_GE(s.a[i], 6) << "glyph " << i;
            EXPECT_LE(s.a[i], s.max_advance) << "glyph " << i;
            if (x + 2 * s.a[i] > 4096) {
                x = 0;
                y += s.row;
            }
            ASSERT_EQ(s.x[i], x) << "glyph " << i;
            ASSERT_EQ(s.y[i], y) << "glyph " << i;
            x += 2 * s.a[i];
        }
        PngHeader png = png_header(s.png, s.png_size);
        EXPECT_EQ(png.width, 4096u);
        // The atlas height is the last row's y plus one row height.
        EXPECT_EQ(png.height, uint32_t(y + s.row)) << "the atlas is as high as its rows";
        EXPECT_EQ(png.colour_type, 6) << "RGBA";
    }
}

}  // namespace

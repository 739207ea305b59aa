// test_images.cpp: the embedded art has the sizes, formats and contents the drawing code relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "embedded_assets.h"
#include "gfx/images.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Decoded {
    int w = 0, h = 0, channels_in_file = 0;
    std::vector<uint8_t> rgba;   // w x h x 4
    uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

Decoded decode(const unsigned char* bytes, int size)
{
    Decoded image;
    unsigned char* data = stbi_load_from_memory(bytes, size, &image.w, &image.h, &image.channels_in_file, 4);
    if (data) {
        image.rgba.assign(data, data + size_t(image.w) * image.h * 4);
        stbi_image_free(data);
    }
    return image;
}

const Decoded& sheet()
{
    static const Decoded image = decode(asset_img_sheet_png, asset_img_sheet_png_size);
    return image;
}

int visible_pixels(const Decoded& image, const SpriteFrame& f)
{
    int count = 0;
    for (int y = f.y; y < f.y + f.h; y++)
        for (int x = f.x; x < f.x + f.w; x++) count += image.alpha(x, y) > 24;
    return count;
}

// Lowest row of the frame (relative to its top) holding a clearly opaque pixel, -1 if none.
int lowest_opaque_row(const Decoded& image, const SpriteFrame& f)
{
    for (int y = f.h - 1; y >= 0; y--)
        for (int x = 0; x < f.w; x++)
            if (image.alpha(f.x + x, f.y + y) > 128) return y;
    return -1;
}

TEST(SpriteSheet, IsRgbaOfTheSheetSize)
{
    const Decoded& image = sheet();
    ASSERT_FALSE(image.rgba.empty()) << stbi_failure_reason();
    EXPECT_EQ(image.w, SHEET_W);
    EXPECT_EQ(image.h, SHEET_H);
    EXPECT_EQ(image.channels_in_file, 4);
}

// A frame rendered at the wrong place shows up as an empty rectangle and as paint between frames.
TEST(SpriteSheet, EveryFrameHoldsAPictureAndNothingLiesOutsideTheFrames)
{
    const Decoded& image = sheet();
    ASSERT_EQ(image.w, SHEET_W);
    std::vector<uint8_t> covered(size_t(SHEET_W) * SHEET_H, 0);
    for (int n = 0; n < SPRITE_FRAME_COUNT; n++) {
        const SpriteFrame& f = SPRITE_FRAMES[n];
        ASSERT_LE(f.x + f.w, SHEET_W);
        ASSERT_LE(f.y + f.h, SHEET_H);
        // Small items fill little of their square; 2% is well below every frame's real coverage.
        EXPECT_GT(visible_pixels(image, f), f.w * f.h / 50) << "frame " << n;
        for (int y = f.y; y < f.y + f.h; y++)
            for (int x = f.x; x < f.x + f.w; x++) covered[size_t(y) * SHEET_W + x] = 1;
    }
    int stray = 0;
    for (int y = 0; y < SHEET_H; y++)
        for (int x = 0; x < SHEET_W; x++) stray += !covered[size_t(y) * SHEET_W + x] && image.alpha(x, y) != 0;
    EXPECT_EQ(stray, 0);
}

// Frames that are alternated or chosen by state must really differ, or the animation stands still.
TEST(SpriteSheet, AnimationFramesDiffer)
{
    const Decoded& image = sheet();
    ASSERT_EQ(image.w, SHEET_W);
    const int pairs[][2] = {
        {0, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 3}, {8, 9}, {10, 11}, {13, 14},
        {16, 17}, {19, 20}, {21, 22}, {24, 25}, {26, 27}, {27, 28},
    };
    for (const auto& pair : pairs) {
        const SpriteFrame& a = SPRITE_FRAMES[pair[0]];
        const SpriteFrame& b = SPRITE_FRAMES[pair[1]];
        ASSERT_EQ(a.w, b.w);
        int different = 0;
        for (int y = 0; y < a.h; y++)
            for (int x = 0; x < a.w; x++)
                different += std::abs(image.alpha(a.x + x, a.y + y) - image.alpha(b.x + x, b.y + y)) > 64;
        EXPECT_GT(different, a.w * a.h / 100) << "frames " << pair[0] << " and " << pair[1];
    }
}

// The bear's arm reaches further down at every one of the five grab stages.
TEST(SpriteSheet, BearArmGrowsWithEachGrabStage)
{
    const Decoded& image = sheet();
    ASSERT_EQ(image.w, SHEET_W);
    int previous = -1;
    for (int n = 42; n <= 46; n++) {
        const int lowest = lowest_opaque_row(image, SPRITE_FRAMES[n]);
        EXPECT_GT(lowest, previous + 8) << "frame " << n;
        previous = lowest;
    }
}

// Platform tiles are laid side by side: the left and right edge columns must match.
TEST(SpriteSheet, PlatformTileJoinsSideBySide)
{
    const Decoded& image = sheet();
    ASSERT_EQ(image.w, SHEET_W);
    const SpriteFrame& f = SPRITE_FRAMES[38];
    long difference = 0;
    int rows = 0;
    for (int y = f.y; y < f.y + f.h; y++) {
        const uint8_t* left = image.pixel(f.x, y);
        const uint8_t* right = image.pixel(f.x + f.w - 1, y);
        if (left[3] < 128 && right[3] < 128) continue;
        for (int c = 0; c < 4; c++) difference += std::abs(left[c] - right[c]);
        rows++;
    }
    ASSERT_GT(rows, f.h / 8);
    EXPECT_LT(difference / (rows * 4), 24) << "mean difference per channel across the seam";
}

// Ladder pieces are stacked: the rails (columns opaque down most of the piece) must run through both
// the top and the bottom edge, or a gap shows at every join.
TEST(SpriteSheet, LadderPieceStacksWithRailsInLine)
{
    const Decoded& image = sheet();
    ASSERT_EQ(image.w, SHEET_W);
    const SpriteFrame& f = SPRITE_FRAMES[39];
    int rail_columns = 0, broken = 0;
    for (int x = f.x; x < f.x + f.w; x++) {
        int opaque = 0;
        for (int y = f.y; y < f.y + f.h; y++) opaque += image.alpha(x, y) > 128;
        if (opaque * 10 < f.h * 9) continue;
        rail_columns++;
        broken += image.alpha(x, f.y) <= 128 || image.alpha(x, f.y + f.h - 1) <= 128;
    }
    EXPECT_GT(rail_columns, 16);
    EXPECT_EQ(broken, 0);
}

struct PictureCase {
    const char* name;
    const unsigned char* bytes;
    const int* size;
    int w, h;
};

const PictureCase PICTURES[] = {
    {"logo", asset_img_logo_png, &asset_img_logo_png_size, 906, 360},
    {"hug", asset_img_hug_png, &asset_img_hug_png_size, 260, 300},
};

TEST(Pictures, LogoAndHugAreRgbaOfTheirSizesAndNotEmpty)
{
    for (const PictureCase& c : PICTURES) {
        const Decoded image = decode(c.bytes, *c.size);
        ASSERT_FALSE(image.rgba.empty()) << c.name;
        EXPECT_EQ(image.w, c.w) << c.name;
        EXPECT_EQ(image.h, c.h) << c.name;
        EXPECT_EQ(image.channels_in_file, 4) << c.name;
        const SpriteFrame whole = {0, 0, int16_t(image.w), int16_t(image.h)};
        EXPECT_GT(visible_pixels(image, whole), image.w * image.h / 5) << c.name;
    }
}

// Finds the start-of-frame marker of a JPEG: 0xC0 baseline, 0xC2 progressive, ...; -1 if none.
int jpeg_frame_marker(const unsigned char* bytes, int size)
{
    int i = 2;  // after SOI
    while (i + 4 <= size && bytes[i] == 0xFF) {
        const int marker = bytes[i + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
        i += 2 + (bytes[i + 2] << 8 | bytes[i + 3]);
    }
    return -1;
}

struct BackgroundCase {
    const unsigned char* bytes;
    const int* size;
};

const BackgroundCase BACKGROUNDS[] = {
    {asset_img_background0_jpg, &asset_img_background0_jpg_size},
    {asset_img_background1_jpg, &asset_img_background1_jpg_size},
    {asset_img_background2_jpg, &asset_img_background2_jpg_size},
    {asset_img_background3_jpg, &asset_img_background3_jpg_size},
};

TEST(Backgrounds, AreBaselineJpegsOfThreeComponentsAt960x640)
{
    for (int b = 0; b < 4; b++) {
        const BackgroundCase& c = BACKGROUNDS[b];
        ASSERT_GT(*c.size, 4);
        EXPECT_EQ(c.bytes[0], 0xFF) << b;
        EXPECT_EQ(c.bytes[1], 0xD8) << b;
        EXPECT_EQ(jpeg_frame_marker(c.bytes, *c.size), 0xC0) << "background " << b << " is not baseline";
        const Decoded image = decode(c.bytes, *c.size);
        ASSERT_FALSE(image.rgba.empty()) << b;
        EXPECT_EQ(image.w, 960) << b;
        EXPECT_EQ(image.h, 640) << b;
        EXPECT_EQ(image.channels_in_file, 3) << b;
    }
}

}  // namespace

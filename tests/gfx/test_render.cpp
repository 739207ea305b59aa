// test_render.cpp: the drawing primitives, the frame table and the background cache.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/images.h"
#include "gfx/render.h"
#include "gfx_canvas.h"

namespace {

// Each test starts on a black canvas with the solid-colour sheet uploaded again, so frame_at works
// and repaints by earlier tests do not carry over.
class Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_init();
        use_solid_sheet();
        canvas_clear();
    }
};

const Pixel BLACK = {0, 0, 0};
const Pixel BAND = {14, 18, 34};
const Pixel GOLD = {230, 190, 110};

// With both arguments 290 the band covers rows 290 to 579: two gold rows at each edge with the
// band colour between, and black just outside.
TEST_F(Primitives, BandCoversItsRowsWithGoldEdgesOnTop) {
    draw_band(290, 290);
    // The band is BAND at alpha 215 over black, and the gold edges are GOLD at alpha 220 over that
    // band colour.
    const Pixel band = blend(BLACK, BAND, 215);
    const Pixel gold = blend(band, GOLD, 220);
    struct Row { int y; Pixel expected; };
    const Row rows[] = {
        {289, BLACK}, {290, gold}, {291, gold}, {292, band}, {450, band},
        {577, band}, {578, gold}, {579, gold}, {580, BLACK},
    };
    for (const Row& row : rows) {
        // Left edge, middle and right edge, so the band must span the full 1000-pixel width.
        for (int x : {0, 500, 999}) {
            const Pixel p = canvas_pixel(x, row.y);
            EXPECT_TRUE(near(p, row.expected)) << "row " << row.y << " x " << x << ": " << p.r << "," << p.g
                                               << "," << p.b;
        }
    }
}

TEST_F(Primitives, FillRectBlendsItsColourAndStaysInside) {
    canvas_clear(100, 100, 100);
    // Covers x 10 to 39 and y 20 to 59; the pixels just past the right and bottom edges must stay
    // exactly the grey of the clear.
    fill_rect(10, 20, 30, 40, rgba(200, 0, 50, 128));
    EXPECT_TRUE(near(canvas_pixel(10, 20), blend({100, 100, 100}, {200, 0, 50}, 128)));
    EXPECT_TRUE(near(canvas_pixel(39, 59), blend({100, 100, 100}, {200, 0, 50}, 128)));
    EXPECT_TRUE(near(canvas_pixel(40, 59), {100, 100, 100}, 0));
    EXPECT_TRUE(near(canvas_pixel(39, 60), {100, 100, 100}, 0));
}

TEST_F(Primitives, SpriteCoversTheCentredSquare) {
    draw_sprite(30, 0, 255, 100.0f, 200.0f, 40.0f);  // square 80..120 x 180..220
    EXPECT_EQ(frame_at(100, 200), 30);
    // Points 2 to 3 px inside the edges and 3 px outside leave room for rounding at the square's
    // border.
    EXPECT_EQ(frame_at(82, 182), 30);
    EXPECT_EQ(frame_at(117, 217), 30);
    EXPECT_TRUE(near(canvas_pixel(77, 200), BLACK, 0));
    EXPECT_TRUE(near(canvas_pixel(123, 200), BLACK, 0));
    EXPECT_TRUE(near(canvas_pixel(100, 177), BLACK, 0));
}

TEST_F(Primitives, AlphaZeroIsInvisibleAndAlpha120IsHalfThrough) {
    // At alpha 0 the pixel must stay exactly black; at alpha 120 the blend is allowed 3 per
    // channel.
    draw_sprite(33, 0, 0, 100.0f, 100.0f, 40.0f);
    EXPECT_TRUE(near(canvas_pixel(100, 100), BLACK, 0));
    draw_sprite(33, 0, 120, 300.0f, 100.0f, 40.0f);
    EXPECT_TRUE(near(canvas_pixel(300, 100), blend(BLACK, frame_colour(33), 120), 3));
}

TEST_F(Primitives, TintIsUndoneForTheNextSprite) {
    draw_sprite(34, 0, 255, 100.0f, 100.0f, 40.0f);
    // A red tint keeps only the red channel of the frame's colour, giving (c.r, 0, 0); the
    // following plain sprite must show the full colour again.
    draw_sprite_tinted(34, rgba(255, 0, 0, 255), 200.0f, 100.0f, 40.0f);
    draw_sprite(34, 0, 255, 300.0f, 100.0f, 40.0f);
    const Pixel c = frame_colour(34);
    EXPECT_TRUE(near(canvas_pixel(200, 100), {c.r, 0, 0}));
    EXPECT_TRUE(near(canvas_pixel(300, 100), c));
    // A rotated sprite after a tint must not inherit the tint either.
    draw_sprite_tinted(34, rgba(0, 255, 0, 255), 200.0f, 300.0f, 40.0f);
    // Angle 0 without flip, drawn over nothing, so any green left in it would come from the
    // earlier tint.
    draw_sprite_rotated(34, 255, 300.0f, 300.0f, 40.0f, 0.0f, 0);
    EXPECT_TRUE(near(canvas_pixel(300, 300), c));
}

TEST_F(Primitives, RotationByZeroDrawsLikeAPlainSprite) {
    // The real art has detail, so exact equality over an 11 by 11 grid of points 6 px apart shows
    // the two calls place every sample alike.
    use_art_sheet();
    draw_sprite(30, 0, 255, 100.0f, 100.0f, 64.0f);
    draw_sprite_rotated(30, 255, 300.0f, 100.0f, 64.0f, 0.0f, 0);
    for (int dy = -30; dy <= 30; dy += 6) {
        for (int dx = -30; dx <= 30; dx += 6) {
            const Pixel a = canvas_pixel(100 + dx, 100 + dy);
            const Pixel b = canvas_pixel(300 + dx, 100 + dy);
            ASSERT_TRUE(near(a, b, 0)) << dx << "," << dy;
        }
    }
}

// Frame 31 (not drawn by any screen) painted red on its left half and blue on its right half.
void paint_split_frame() {
    const SpriteFrame& f = SPRITE_FRAMES[31];
    std::vector<uint8_t> pixels(size_t(f.w) * f.h * 4);
    for (int y = 0; y < f.h; y++) {
        for (int x = 0; x < f.w; x++) {
            uint8_t* p = &pixels[(size_t(y) * f.w + x) * 4];
            p[0] = x < f.w / 2 ? 255 : 0;
            p[1] = 0;
            p[2] = x < f.w / 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    // Only frame 31's rectangle of the sheet is replaced; the rest keeps the solid colours.
    const SDL_Rect rect = {f.x, f.y, f.w, f.h};
    SDL_UpdateTexture(sheet_texture(), &rect, pixels.data(), f.w * 4);
}

TEST_F(Primitives, FlipMirrorsInPlaceAndRotationTurnsClockwise) {
    paint_split_frame();
    const Pixel red = {255, 0, 0};
    const Pixel blue = {0, 0, 255};
    // left and right are checked for unrotated cases, top and bottom for the quarter turns.
    struct Case { const char* what; int flip; float angle; bool rotated_call; Pixel left, right, top, bottom; };
    // Turning clockwise by 90 moves the red left half to the top; in the mirrored turn blue ends
    // on top, so the flip is applied before the rotation.
    const Case cases[] = {
        {"plain", 0, 0.0f, false, red, blue, {}, {}},
        {"mirrored", 1, 0.0f, false, blue, red, {}, {}},
        {"mirrored rotated call", 1, 0.0f, true, blue, red, {}, {}},
        {"quarter turn", 0, 90.0f, true, {}, {}, red, blue},
        {"quarter turn mirrored", 1, 90.0f, true, {}, {}, blue, red},
    };
    for (const Case& c : cases) {
        canvas_clear();
        if (c.rotated_call) draw_sprite_rotated(31, 255, 100.0f, 100.0f, 64.0f, c.angle, c.flip);
        else draw_sprite(31, c.flip, 255, 100.0f, 100.0f, 64.0f);
        // Samples 25 px either side of the centre, across the axis the two halves split along
        // after the draw.
        if (c.angle == 0.0f) {
            EXPECT_TRUE(near(canvas_pixel(75, 100), c.left)) << c.what;
            EXPECT_TRUE(near(canvas_pixel(125, 100), c.right)) << c.what;
        } else {
            EXPECT_TRUE(near(canvas_pixel(100, 75), c.top)) << c.what;
            EXPECT_TRUE(near(canvas_pixel(100, 125), c.bottom)) << c.what;
        }
        // Same square whatever the flip: 68 .. 131 covered, 66 and 133 not.
        EXPECT_TRUE(near(canvas_pixel(66, 90), BLACK, 0)) << c.what;
        EXPECT_TRUE(near(canvas_pixel(133, 110), BLACK, 0)) << c.what;
    }
}

TEST_F(Primitives, SpriteRectStretchesTheFrame) {
    // Covers x 50 to 79 and y 60 to 159; x 81 and y 161 lie just outside.
    draw_sprite_rect(39, 50.0f, 60.0f, 30.0f, 100.0f);
    EXPECT_EQ(frame_at(51, 61), 39);
    EXPECT_EQ(frame_at(78, 158), 39);
    EXPECT_TRUE(near(canvas_pixel(81, 100), BLACK, 0));
    EXPECT_TRUE(near(canvas_pixel(60, 161), BLACK, 0));
}

TEST_F(Primitives, GlowBrightensWhatLiesUnder) {
    canvas_clear(40, 40, 40);
    // The glow's colour orders red over green over blue, and the result must keep that order over
    // the grey; 60 px from the centre lies outside the 100-wide square and stays exactly grey.
    draw_glow(rgba(255, 200, 80, 120), 500.0f, 300.0f, 100.0f);
    const Pixel p = canvas_pixel(500, 300);
    EXPECT_GT(p.r, 40);
    EXPECT_GE(p.r, p.g);
    EXPECT_GE(p.g, p.b);
    EXPECT_TRUE(near(canvas_pixel(560, 300), {40, 40, 40}, 0));
}

TEST_F(Primitives, PicturesKeepTheirProportionsCentredOnX) {
    // draw takes the centre x, the top y and the height; the width follows from the texture's
    // proportions.
    struct Case { const char* what; SDL_Texture* texture; void (*draw)(int, int, int); int height, width; };
    const Case cases[] = {
        {"logo", logo_texture(), draw_logo, 210, 528},          // 906 x 210 / 360
        {"hug picture", hug_texture(), draw_hug_picture, 160, 138},  // 260 x 160 / 300 = 138.67
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.texture, nullptr) << c.what;
        // Painted opaque, so any pixel the picture covers reads exactly this colour.
        paint_texture(c.texture, 200, 100, 50);
        canvas_clear();
        c.draw(500, 40, c.height);
        // For the logo 500 - 528 / 2 = 236 is the first covered column.
        const int left = 500 - c.width / 2;
        const Pixel painted = {200, 100, 50};
        EXPECT_TRUE(near(canvas_pixel(left, 40), painted, 0)) << c.what;
        EXPECT_TRUE(near(canvas_pixel(left + c.width - 1, 40 + c.height - 1), painted, 0)) << c.what;
        EXPECT_TRUE(near(canvas_pixel(left - 1, 100), BLACK, 0)) << c.what;
        EXPECT_TRUE(near(canvas_pixel(left + c.width, 100), BLACK, 0)) << c.what;
        EXPECT_TRUE(near(canvas_pixel(500, 39), BLACK, 0)) << c.what;
        EXPECT_TRUE(near(canvas_pixel(500, 40 + c.height), BLACK, 0)) << c.what;
    }
}

// Every frame must be square, at least 64 px, and lie wholly inside the sheet.
TEST(FrameTable, EveryFrameLiesInsideTheSheetAndIsSquare) {
    for (int f = 0; f < SPRITE_FRAME_COUNT; f++) {
        const SpriteFrame& r = SPRITE_FRAMES[f];
        EXPECT_GE(r.x, 0) << f;
        EXPECT_GE(r.y, 0) << f;
        EXPECT_LE(r.x + r.w, SHEET_W) << f;
        EXPECT_LE(r.y + r.h, SHEET_H) << f;
        EXPECT_EQ(r.w, r.h) << f;
        EXPECT_GE(r.w, 64) << f;
    }
    const SpriteFrame glow = SPRITE_FRAMES[FRAME_GLOW];
    EXPECT_EQ(glow.x, 512);
    EXPECT_EQ(glow.y, 1408);
    EXPECT_EQ(glow.w, 64);
}

TEST(FrameTable, NoTwoFramesOverlap) {
    for (int a = 0; a < SPRITE_FRAME_COUNT; a++) {
        for (int b = a + 1; b < SPRITE_FRAME_COUNT; b++) {
            const SpriteFrame& p = SPRITE_FRAMES[a];
            const SpriteFrame& q = SPRITE_FRAMES[b];
            // Two rectangles are apart when one lies wholly left of, right of, above or below the
            // other; sharing an edge counts as apart.
            const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

// The decode counter is global, so the count at SetUp is kept and decodes() reports only this
// test's decodes.
class BackgroundCache : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_init();
        clear_background_cache();
        base = background_decode_count();
    }
    int decodes() const { return background_decode_count() - base; }
    int base = 0;
};

// The cache holds three worlds: loading 3 evicts 0. Reloading 0 then evicts 1, the least recently
// used after the hits on 1, 2 and 3; 2 and 3 still hit, and 1 must be decoded again, making 6.
TEST_F(BackgroundCache, FourthWorldEvictsTheLeastRecentlyUsed) {
    SDL_Texture* first[4];
    // The pointers are kept so later hits can be checked to return the same texture.
    for (int w = 0; w < 4; w++) first[w] = background_texture(w);
    EXPECT_EQ(decodes(), 4);
    EXPECT_EQ(background_texture(1), first[1]);
    EXPECT_EQ(background_texture(2), first[2]);
    EXPECT_EQ(background_texture(3), first[3]);
    EXPECT_EQ(decodes(), 4);
    background_texture(0);  // evicted by 3: decoded again, and now 1 is the oldest
    EXPECT_EQ(decodes(), 5);
    background_texture(2);
    background_texture(3);
    EXPECT_EQ(decodes(), 5);
    background_texture(1);
    EXPECT_EQ(decodes(), 6);
}

TEST_F(BackgroundCache, SameWorldTwiceDecodesOnce) {
    SDL_Texture* a = background_texture(2);
    SDL_Texture* b = background_texture(2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(decodes(), 1);
}

TEST_F(BackgroundCache, OnlyTheTwoLowBitsCount) {
    SDL_Texture* one = background_texture(1);
    // 5 & 3 is 1, so world 5 shares world 1's texture.
    EXPECT_EQ(background_texture(5), one);
    EXPECT_EQ(background_texture(-3), one);  // -3 & 3 == 1
    EXPECT_EQ(decodes(), 1);
}

TEST_F(BackgroundCache, BackgroundIs960By640) {
    SDL_Texture* t = background_texture(0);
    ASSERT_NE(t, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 640);
}

TEST(EmbeddedImage, UndecodableBytesGiveNoTexture) {
    canvas_init();
    // Sixteen bytes, the last eight zero, which decode as no image.
    const unsigned char junk[16] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(load_embedded_image(junk, sizeof junk), nullptr);
}

TEST(EmbeddedImage, ResidentTexturesExist) {
    canvas_init();
    // canvas_init makes these through init_graphics; the sheet must match the size the frame table
    // assumes.
    EXPECT_NE(sheet_texture(), nullptr);
    EXPECT_NE(font_small_texture(), nullptr);
    EXPECT_NE(font_large_texture(), nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(sheet_texture(), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, SHEET_W);
    EXPECT_EQ(h, SHEET_H);
}

}  // namespace

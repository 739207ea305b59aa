// test_title.cpp: the title screen's clocks (slide show, pages, heroes, snowball) and its layout.
#include <gtest/gtest.h>

#include "app/screens.h"
#include "gfx/images.h"
#include "gfx/render.h"
#include "gfx/title.h"
#include "gfx_canvas.h"
#include "text/language.h"
#include "text/messages.h"

namespace {

// Each world's background painted a colour of its own.
Pixel slide_colour(int world) { return Pixel{30 + 40 * world, 200 - 40 * world, 100}; }

class Title : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_init();
        use_solid_sheet();
        canvas_clear();
        saved_language = current_language;
        current_language = 0;  // the logo: no title image needed
        locale_is_russian = 0;
        title_roll_ticks = 0;  // the snowball is off screen at x -100
    }
    void TearDown() override {
        current_language = saved_language;
        ui_ticks = 0;
    }
    // Paints the two backgrounds the frame at t shows, so that the frame finds both cached.
    void draw_at(int t) {
        const int b = (t / 480) % 4;
        for (int w : {b, (b + 1) % 4}) {
            const Pixel c = slide_colour(w);
            paint_texture(background_texture(w), c.r, c.g, c.b);
        }
        ui_ticks = t;
        draw_title_screen();
    }
    int saved_language = 0;
};

TEST_F(Title, SlideShowCrossFadesInTheLastSecond) {
    struct Case { int t; Pixel expected; };
    const Case cases[] = {
        {0, slide_colour(0)},
        {420, slide_colour(0)},
        {421, blend(slide_colour(0), slide_colour(1), 4)},
        {479, blend(slide_colour(0), slide_colour(1), 250)},
        {480, slide_colour(1)},
        {1919, blend(slide_colour(3), slide_colour(0), 250)},
        {1920, slide_colour(0)},
    };
    for (const Case& c : cases) {
        canvas_clear();
        draw_at(c.t);
        // Row 250 lies between the title and the page band: only the slide show is there.
        const Pixel p = canvas_pixel(20, 250);
        EXPECT_TRUE(near(p, c.expected, 3)) << "t " << c.t << ": " << p.r << "," << p.g << "," << p.b;
    }
}

TEST_F(Title, StoryAndTopTenTakeTurns) {
    struct Case { int t; bool story; };
    for (const Case c : {Case{0, true}, Case{419, true}, Case{420, false}, Case{840, true}, Case{1260, false}}) {
        canvas_clear();
        draw_at(c.t);
        // Only the story page has the snowball at (60, 526); x 30 is plain band on both pages.
        const bool decorated = !near(canvas_pixel(60, 526), canvas_pixel(30, 526), 0);
        EXPECT_EQ(decorated, c.story) << "t " << c.t;
    }
}

TEST_F(Title, HeroesCheerInOppositePhase) {
    struct Case { int t; int left, right; };
    for (const Case c : {Case{0, 0, 1}, Case{11, 0, 1}, Case{12, 1, 0}, Case{24, 0, 1}}) {
        canvas_clear();
        draw_at(c.t);
        EXPECT_EQ(frame_at(80, 606), c.left) << "t " << c.t;
        EXPECT_EQ(frame_at(920, 606), c.right) << "t " << c.t;
    }
}

TEST_F(Title, SnowballRollsInFromTheLeft) {
    draw_at(0);
    EXPECT_NE(frame_at(10, 590), 30);  // at x -100
    title_roll_ticks = 50;              // x = 50 x 2.2 - 100 = 10
    canvas_clear();
    draw_at(0);
    EXPECT_EQ(frame_at(10, 590), 30);
    advance_title_roll();
    EXPECT_EQ(title_roll_ticks, 51);
}

// The width and height a PNG's header names (big-endian, bytes 16 to 23).
void png_size(const unsigned char* png, int* w, int* h) {
    auto be32 = [](const unsigned char* p) { return int(p[0]) << 24 | int(p[1]) << 16 | int(p[2]) << 8 | int(p[3]); };
    *w = be32(png + 16);
    *h = be32(png + 20);
}

TEST_F(Title, TitleImageFollowsTheLanguageAndOnlyMeasuresLeftOfTheCanvas) {
    canvas_clear(50, 60, 70);
    for (int language : {1, 5, 31, 5}) {
        current_language = language;
        int w = 0, h = 0;
        png_size(LANGUAGES[language].title_png, &w, &h);
        ASSERT_GT(h, 0);
        EXPECT_EQ(draw_title_image(-2000, 0, 104), 104 * w / h) << "language " << language;
    }
    EXPECT_TRUE(near(canvas_pixel(500, 100), {50, 60, 70}, 0));  // measuring draws nothing
}

TEST(TitleLayout, LongTitlesShrinkToKeepTheBlockInside) {
    struct Case { int measured; TitleLayout expected; };
    //                     hug  x    y   h
    const Case cases[] = {
        {0,    {497, 572, 50, 104}},   // no title image: the hug picture alone, centred
        {650,  {172, 247, 50, 104}},   // a 1300 x 208 title at height 104
        {816,  {89, 164, 50, 104}},
        {817,  {89, 164, 51, 103}},
        {1063, {89, 164, 63, 79}},     // a 2126 x 208 title
    };
    for (const Case& c : cases) {
        const TitleLayout got = title_layout(c.measured);
        EXPECT_EQ(got.hug_centre_x, c.expected.hug_centre_x) << c.measured;
        EXPECT_EQ(got.title_x, c.expected.title_x) << c.measured;
        EXPECT_EQ(got.title_y, c.expected.title_y) << c.measured;
        EXPECT_EQ(got.title_h, c.expected.title_h) << c.measured;
    }
}

}  // namespace

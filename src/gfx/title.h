// title.h: the title screen between games.
#pragma once

#include <cstdint>

extern int32_t title_roll_ticks;  // drives the rolling snowball; never reset

void draw_title_screen();
int draw_title_image(int x, int y, int height);  // x < -999 only measures
void advance_title_roll();
void draw_rolling_snowball();

// Where the hug picture and the title image go in a language other than 0, from the title's width
// measured at height 104: a title 817 or more wide is shrunk to 816.
struct TitleLayout {
    int hug_centre_x;  // the hug picture: top 22, height 160
    int title_x, title_y, title_h;
};
TitleLayout title_layout(int measured_width);

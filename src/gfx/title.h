// title.h: the title screen between games.
#pragma once

#include <cstdint>

extern int32_t title_roll_ticks;  // drives the rolling snowball; never reset

void draw_title_screen();
int draw_title_image(int x, int y, int height);  // x < -999 only measures
void advance_title_roll();
void draw_rolling_snowball();

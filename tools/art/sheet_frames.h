// sheet_frames.h: where each of the 47 sprite frames sits in the 2048 x 1664 sheet, and how big the
// game draws it (for the contact sheet). The builder keeps its own copy so it never links the game.
#pragma once

struct SheetFrame {
    int x, y, w, h;     // rectangle of the sheet, pixels
    int display_size;   // typical edge length on the 1000 x 736 canvas, pixels
};

inline constexpr int SHEET_FRAME_COUNT = 47;
inline constexpr int SHEET_WIDTH = 2048;
inline constexpr int SHEET_HEIGHT = 1664;

extern const SheetFrame SHEET_FRAMES[SHEET_FRAME_COUNT];

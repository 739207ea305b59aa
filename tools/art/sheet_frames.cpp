// sheet_frames.cpp: the sprite sheet's frame rectangles (the game's drawing code addresses frames by
// these numbers) and the sizes the game draws them at.
#include "sheet_frames.h"

const SheetFrame SHEET_FRAMES[SHEET_FRAME_COUNT] = {
    //  x     y    w    h  display
    {    0,    0, 384, 384, 130 },  // 0 hero cheering, front
    {  384,    0, 384, 384, 130 },  // 1 hero standing happy, front
    {  768,    0, 384, 384,  72 },  // 2 heroine cheering, front
    { 1152,    0, 256, 256,  64 },  // 3 hero walk 1
    { 1408,    0, 256, 256,  64 },  // 4 hero walk 2, standing, life icon
    { 1664,    0, 256, 256,  64 },  // 5 hero walk 3
    {    0,  384, 256, 256,  64 },  // 6 hero walk 4
    {  256,  384, 256, 256,  64 },  // 7 hero jumping
    {  512,  384, 256, 256,  64 },  // 8 hero climbing 1
    {  768,  384, 256, 256,  64 },  // 9 hero climbing 2
    { 1024,  384, 256, 256,  64 },  // 10 hero shovel overhead
    { 1280,  384, 256, 256,  64 },  // 11 hero shovel forward
    { 1536,  384, 256, 256,  64 },  // 12 hero dazed
    { 1792,  384, 256, 256,  64 },  // 13 heroine waving 1
    {    0,  640, 256, 256,  64 },  // 14 heroine waving 2
    {  256,  640, 256, 256,  64 },  // 15 heroine throwing a heart
    {  512,  640, 256, 256,  96 },  // 16 bear standing
    {  768,  640, 256, 256,  96 },  // 17 bear throwing
    { 1024,  640, 256, 256,  96 },  // 18 bear lying, leg down
    { 1280,  640, 256, 256,  96 },  // 19 bear walk 1
    { 1536,  640, 256, 256,  96 },  // 20 bear walk 2
    { 1792,  640, 256, 256,  92 },  // 21 walrus resting 1
    {    0,  896, 256, 256,  92 },  // 22 walrus resting 2
    {  256,  896, 256, 256,  92 },  // 23 walrus flinging
    {  512,  896, 256, 256,  96 },  // 24 orca leaping
    {  768,  896, 256, 256, 110 },  // 25 orca swimming
    { 1024,  896, 256, 256,  92 },  // 26 octopus 1
    { 1280,  896, 256, 256,  92 },  // 27 octopus 2
    { 1536,  896, 256, 256,  92 },  // 28 octopus arm up
    { 1792,  896, 256, 256,  30 },  // 29 sea urchin
    {    0, 1152, 256, 256,  30 },  // 30 snowball
    {  256, 1152, 256, 256,  30 },  // 31 snowball, second look
    {  512, 1152, 256, 256,  32 },  // 32 ice cube
    {  768, 1152, 256, 256,  28 },  // 33 heart
    { 1024, 1152, 256, 256,  36 },  // 34 herring
    { 1280, 1152, 256, 256,  36 },  // 35 shovel
    { 1536, 1152, 256, 256,  36 },  // 36 tin of herring
    { 1792, 1152, 256, 256,  30 },  // 37 icicle
    {    0, 1408, 256, 256,  48 },  // 38 platform tile (drawn 48 x 22..40)
    {  256, 1408, 256, 256,  30 },  // 39 ladder piece (drawn 30 x ~30)
    {  512, 1408,  64,  64,  18 },  // 40 glow dot
    {  576, 1408, 128, 128,  18 },  // 41 sparkle
    {  704, 1408, 128, 128, 144 },  // 42 bear reaching, stage 1
    {  832, 1408, 128, 128, 144 },  // 43 stage 2
    {  960, 1408, 128, 128, 144 },  // 44 stage 3
    { 1088, 1408, 128, 128, 144 },  // 45 stage 4
    { 1216, 1408, 128, 128, 144 },  // 46 stage 5
};
static_assert(sizeof(SHEET_FRAMES) / sizeof(SHEET_FRAMES[0]) == SHEET_FRAME_COUNT);

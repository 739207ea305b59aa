// images.cpp: the sprite sheet's frame table and the three-slot cache of world backgrounds.
#include "gfx/images.h"

#include <SDL.h>
#include <stb_image.h>

#include "embedded_assets.h"
#include "gfx/render.h"

// Frames 0-2 are 384 px squares, 3-39 are 256 px squares eight to a row, 40 is the 64 px glow dot
// and 41-46 are 128 px squares.
constexpr SpriteFrame SPRITE_FRAMES[SPRITE_FRAME_COUNT] = {
    //   x      y     w     h      frame, what it shows
    {    0,     0,  384,  384},  //  0 hero cheering, facing the viewer
    {  384,     0,  384,  384},  //  1 hero standing happy, facing the viewer
    {  768,     0,  384,  384},  //  2 heroine cheering, facing the viewer
    { 1152,     0,  256,  256},  //  3 hero walking, step 1
    { 1408,     0,  256,  256},  //  4 hero walking, step 2; standing pose; life icon
    { 1664,     0,  256,  256},  //  5 hero walking, step 3
    {    0,   384,  256,  256},  //  6 hero walking, step 4
    {  256,   384,  256,  256},  //  7 hero jumping
    {  512,   384,  256,  256},  //  8 hero climbing, one flipper up
    {  768,   384,  256,  256},  //  9 hero climbing, other flipper up
    { 1024,   384,  256,  256},  // 10 hero swinging the shovel overhead
    { 1280,   384,  256,  256},  // 11 hero thrusting the shovel forward
    { 1536,   384,  256,  256},  // 12 hero lying dazed
    { 1792,   384,  256,  256},  // 13 heroine waving, worried
    {    0,   640,  256,  256},  // 14 heroine waving, other flipper
    {  256,   640,  256,  256},  // 15 heroine throwing a heart
    {  512,   640,  256,  256},  // 16 polar bear standing
    {  768,   640,  256,  256},  // 17 polar bear throwing a snowball
    { 1024,   640,  256,  256},  // 18 polar bear on its belly, leg down (unused)
    { 1280,   640,  256,  256},  // 19 polar bear walking, step 1
    { 1536,   640,  256,  256},  // 20 polar bear walking, step 2
    { 1792,   640,  256,  256},  // 21 walrus resting, pose 1
    {    0,   896,  256,  256},  // 22 walrus resting, pose 2
    {  256,   896,  256,  256},  // 23 walrus flinging an ice cube
    {  512,   896,  256,  256},  // 24 orca leaping up and right
    {  768,   896,  256,  256},  // 25 orca swimming, head left
    { 1024,   896,  256,  256},  // 26 octopus, pose 1
    { 1280,   896,  256,  256},  // 27 octopus, pose 2
    { 1536,   896,  256,  256},  // 28 octopus raising an arm
    { 1792,   896,  256,  256},  // 29 sea urchin
    {    0,  1152,  256,  256},  // 30 snowball
    {  256,  1152,  256,  256},  // 31 snowball, second look (unused)
    {  512,  1152,  256,  256},  // 32 ice cube
    {  768,  1152,  256,  256},  // 33 heart
    { 1024,  1152,  256,  256},  // 34 herring
    { 1280,  1152,  256,  256},  // 35 snow shovel
    { 1536,  1152,  256,  256},  // 36 open tin of herring
    { 1792,  1152,  256,  256},  // 37 icicle
    {    0,  1408,  256,  256},  // 38 ice platform tile
    {  256,  1408,  256,  256},  // 39 ladder piece
    {  512,  1408,   64,   64},  // 40 soft white dot (glow)
    {  576,  1408,  128,  128},  // 41 sparkle (unused)
    {  704,  1408,  128,  128},  // 42 bear reaching down, arm stage 1
    {  832,  1408,  128,  128},  // 43 bear reaching down, arm stage 2
    {  960,  1408,  128,  128},  // 44 bear reaching down, arm stage 3
    { 1088,  1408,  128,  128},  // 45 bear reaching down, arm stage 4
    { 1216,  1408,  128,  128},  // 46 bear reaching down, arm stage 5
};
// A missing row would silently become an empty frame at the end.
static_assert(SPRITE_FRAMES[SPRITE_FRAME_COUNT - 1].w == 128 && SPRITE_FRAMES[SPRITE_FRAME_COUNT - 1].x == 1216);

namespace {

constexpr int BACKGROUND_W = 960;
constexpr int BACKGROUND_H = 640;
constexpr int BACKGROUND_SLOTS = 3;  // four worlds share three slots: the title cycles through all

struct BackgroundSlot {
    int key;               // world 0..3 held here, -1 empty
    SDL_Texture* texture;  // 960 x 640, without image data when the JPEG did not decode
    unsigned stamp;        // use counter at the slot's last use
};

BackgroundSlot slots[BACKGROUND_SLOTS] = {{-1, nullptr, 0}, {-1, nullptr, 0}, {-1, nullptr, 0}};
unsigned use_counter = 0;
int decodes = 0;

struct EmbeddedImage { const unsigned char* bytes; const int* length; };
const EmbeddedImage BACKGROUND_IMAGES[4] = {
    {asset_img_background0_jpg, &asset_img_background0_jpg_size},
    {asset_img_background1_jpg, &asset_img_background1_jpg_size},
    {asset_img_background2_jpg, &asset_img_background2_jpg_size},
    {asset_img_background3_jpg, &asset_img_background3_jpg_size},
};

// Least recently used; ties between slots 0 and 1 go to 0, slot 2 only when strictly older.
int victim_slot() {
    const int best01 = slots[1].stamp < slots[0].stamp ? 1 : 0;
    return slots[2].stamp < slots[best01].stamp ? 2 : best01;
}

// A background that does not decode, or has the wrong size, still gets a blank texture so it is
// not decoded again while it stays cached.
SDL_Texture* decode_background(int key) {
    decodes++;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(BACKGROUND_IMAGES[key].bytes,
                                            *BACKGROUND_IMAGES[key].length, &w, &h, &channels, 4);
    const bool usable = pixels && w == BACKGROUND_W && h == BACKGROUND_H;
    SDL_Texture* texture = texture_from_rgba(usable ? pixels : nullptr, BACKGROUND_W, BACKGROUND_H);
    if (pixels) stbi_image_free(pixels);
    return texture;
}

}  // namespace

SDL_Texture* background_texture(int world) {
    const int key = world & 3;
    int slot = -1;
    for (int i = 0; i < BACKGROUND_SLOTS && slot < 0; i++) {
        if (slots[i].key == key) slot = i;
    }
    if (slot < 0) {
        slot = victim_slot();
        if (slots[slot].texture) SDL_DestroyTexture(slots[slot].texture);
        slots[slot].texture = decode_background(key);
        slots[slot].key = key;
    }
    slots[slot].stamp = ++use_counter;
    return slots[slot].texture;
}

int background_decode_count() { return decodes; }

void clear_background_cache() {
    for (BackgroundSlot& s : slots) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s = BackgroundSlot{-1, nullptr, 0};
    }
    use_counter = 0;
}

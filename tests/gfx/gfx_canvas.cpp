// gfx_canvas.cpp: the software canvas and the solid-colour sprite sheet of the drawing tests.
#include "gfx_canvas.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <vector>

#include "embedded_assets.h"
#include "gfx/images.h"
#include "gfx/render.h"

namespace {

// Shared by every test in the process; a non-null renderer marks that canvas_init has already run.
SDL_Surface* surface = nullptr;
SDL_Renderer* renderer = nullptr;

// Every frame an opaque square of its own colour; the rest of the sheet transparent.
std::vector<uint8_t> solid_sheet_pixels() {
    // RGBA bytes, all zero, so everything outside a frame stays transparent.
    std::vector<uint8_t> pixels(size_t(SHEET_W) * SHEET_H * 4, 0);
    for (int f = 0; f < SPRITE_FRAME_COUNT; f++) {
        const SpriteFrame& r = SPRITE_FRAMES[f];
        // The colour changes by 4 per frame in red and green, e.g. frame 0 is (20, 255, 77) and
        // frame 10 is (60, 215, 77), so frame_at can tell neighbours apart.
        const Pixel c = frame_colour(f);
        for (int y = r.y; y < r.y + r.h; y++) {
            for (int x = r.x; x < r.x + r.w; x++) {
                uint8_t* p = &pixels[(size_t(y) * SHEET_W + x) * 4];
                p[0] = uint8_t(c.r);
                p[1] = uint8_t(c.g);
                p[2] = uint8_t(c.b);
                p[3] = 255;
            }
        }
    }
    return pixels;
}

}  // namespace

void canvas_init() {
    // Later calls return at once: the surface, renderer and textures are made once and reused.
    if (renderer) return;
    SDL_Init(0);
    // ARGB8888 puts red in bits 16 to 23 of each 32-bit pixel, which canvas_pixel relies on.
    surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    // Without a renderer no drawing test can run.
    if (!renderer) std::abort();
    init_graphics(renderer);
}

void canvas_clear(int r, int g, int b) {
    // Clearing the clip first makes the clear cover the whole canvas even if a draw left a clip
    // rectangle set.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Uint8(r), Uint8(g), Uint8(b), 255);
    SDL_RenderClear(renderer);
}

Pixel canvas_pixel(int x, int y) {
    // Draws may be batched; flushing makes them reach the surface before it is read.
    SDL_RenderFlush(renderer);
    // Rows are pitch bytes apart; x and y must lie inside the canvas, as nothing here checks them.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return Pixel{int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
}

bool canvas_save_bmp(const char* path) {
    SDL_RenderFlush(renderer);
    return SDL_SaveBMP(surface, path) == 0;
}

Pixel frame_colour(int frame) { return Pixel{20 + 4 * frame, 255 - 4 * frame, 77}; }

void use_solid_sheet() {
    // Built once and kept; it is uploaded again on every call because other tests repaint the
    // sheet texture.
    static std::vector<uint8_t> pixels;
    if (pixels.empty()) pixels = solid_sheet_pixels();
    SDL_UpdateTexture(sheet_texture(), nullptr, pixels.data(), SHEET_W * 4);
}


void use_art_sheet() {
    int w = 0, h = 0, n = 0;
    // Decoded with four channels forced; if decoding fails or the size differs from the sheet, the
    // sheet is left as it was.
    stbi_uc* pixels = stbi_load_from_memory(asset_img_sheet_png, asset_img_sheet_png_size, &w, &h, &n, 4);
    if (!pixels) return;
    if (w == SHEET_W && h == SHEET_H) SDL_UpdateTexture(sheet_texture(), nullptr, pixels, w * 4);
    stbi_image_free(pixels);
}

// Returns the first frame whose colour matches within 1 per channel, so blended or background
// pixels give -1.
int frame_at(int x, int y) {
    const Pixel p = canvas_pixel(x, y);
    for (int f = 0; f < SPRITE_FRAME_COUNT; f++) {
        if (near(p, frame_colour(f), 1)) return f;
    }
    return -1;
}

void paint_texture(SDL_Texture* texture, int r, int g, int b) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // One opaque colour repeated over the texture's own queried size.
    std::vector<uint8_t> pixels(size_t(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = uint8_t(r);
        pixels[i + 1] = uint8_t(g);
        pixels[i + 2] = uint8_t(b);
        pixels[i + 3] = 255;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
}

bool near(Pixel p, Pixel q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

Pixel blend(Pixel under, Pixel c, int a) {
    // Integer division truncates: colour 200 at alpha 128 over 0 gives 200 * 128 / 255 = 100.
    auto mix = [a](int d, int s) { return (s * a + d * (255 - a)) / 255; };
    return Pixel{mix(under.r, c.r), mix(under.g, c.g), mix(under.b, c.b)};
}

// render.cpp: the render context, the resident textures and the drawing primitives.
#include "gfx/render.h"

#include <malloc.h>

#include <SDL.h>
#include <stb_image.h>

#include "embedded_assets.h"
#include "gfx/images.h"

namespace {

SDL_Renderer* context = nullptr;

// Resident textures, created once by init_graphics and kept until exit.
SDL_Texture* sheet = nullptr;
SDL_Texture* sheet_additive = nullptr;  // the same pixels blended additively, for glows
SDL_Texture* logo = nullptr;
SDL_Texture* hug = nullptr;
SDL_Texture* font_small = nullptr;
SDL_Texture* font_large = nullptr;

// The soft white dot of the sheet (frame 40) that every glow is cut from.
const SDL_Rect GLOW_SOURCE = {512, 1408, 64, 64};

// One embedded image decoded to RGBA, possibly on a helper thread.
struct DecodedImage {
    const unsigned char* bytes;
    int length;
    stbi_uc* pixels;      // nullptr when the bytes did not decode
    int w, h;
    const char* failure;  // the decoder's reason, kept for the log line
};

void decode(DecodedImage* image) {
    int channels = 0;
    image->pixels = stbi_load_from_memory(image->bytes, image->length, &image->w, &image->h, &channels, 4);
    image->failure = image->pixels ? nullptr : stbi_failure_reason();
}

int decode_thread(void* image) {
    decode(static_cast<DecodedImage*>(image));
    return 0;
}

// An empty texture of the size the image's header names, nullptr when the header does not read.
SDL_Texture* texture_for_header(const DecodedImage& image) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(image.bytes, image.length, &w, &h, &channels)) return nullptr;
    return texture_from_rgba(nullptr, w, h);
}

void log_failure(const DecodedImage& image) {
    SDL_Log("Kunne ikke læse indlejret billede: %s", image.failure ? image.failure : "?");
}

// Fills a texture made by texture_for_header with the decoded pixels; a texture whose image did
// not decode is destroyed, so that drawing with it draws nothing.
void fill_texture(SDL_Texture** texture, const DecodedImage& image) {
    if (!image.pixels && texture != &sheet_additive) log_failure(image);  // once for the sheet
    if (!*texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(*texture, nullptr, nullptr, &w, &h);
    if (image.pixels && w == image.w && h == image.h) {
        SDL_UpdateTexture(*texture, nullptr, image.pixels, image.w * 4);
    } else {
        SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
}

void set_sheet_modulation(SDL_Texture* texture, int alpha, int r, int g, int b) {
    SDL_SetTextureAlphaMod(texture, Uint8(alpha));
    SDL_SetTextureColorMod(texture, Uint8(r), Uint8(g), Uint8(b));
}

SDL_FRect centred_square(float x, float y, float size) {
    return SDL_FRect{x - 0.5f * size, y - 0.5f * size, size, size};
}

SDL_Rect frame_rect(int frame) {
    const SpriteFrame& f = SPRITE_FRAMES[frame];
    return SDL_Rect{f.x, f.y, f.w, f.h};
}

bool valid_frame(int frame) { return frame >= 0 && frame < SPRITE_FRAME_COUNT; }

// Pictures keep their proportions: width = source width x height / source height, truncated.
void draw_picture(SDL_Texture* texture, int centre_x, int top_y, int height) {
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (h <= 0) return;
    const int drawn_w = w * height / h;
    const SDL_Rect dst = {centre_x - drawn_w / 2, top_y, drawn_w, height};
    SDL_RenderCopy(context, texture, nullptr, &dst);
}

}  // namespace

SDL_Texture* texture_from_rgba(const unsigned char* pixels, int w, int h) {
    SDL_Texture* texture =
        SDL_CreateTexture(context, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    if (pixels) SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void init_graphics(SDL_Renderer* renderer) {
    context = renderer;
    // Linear filtering: every sprite is drawn scaled down from a large frame.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    // Start-up is spent inflating the large PNGs and first touching the textures' memory, so the
    // five images are decoded side by side on helper threads while this thread creates the six
    // textures, in their fixed order, at the sizes the PNG headers give; each is filled once its
    // image is ready. The sheet is decoded once for both of its textures (same pixels, two blend
    // modes).
    enum { SHEET, LOGO, HUG, FONT_SMALL, FONT_LARGE, IMAGE_COUNT };
    DecodedImage images[IMAGE_COUNT] = {
        {asset_img_sheet_png, asset_img_sheet_png_size, nullptr, 0, 0, nullptr},
        {asset_img_logo_png, asset_img_logo_png_size, nullptr, 0, 0, nullptr},
        {asset_img_hug_png, asset_img_hug_png_size, nullptr, 0, 0, nullptr},
        {asset_text_font_small_png, asset_text_font_small_png_size, nullptr, 0, 0, nullptr},
        {asset_text_font_large_png, asset_text_font_large_png_size, nullptr, 0, 0, nullptr},
    };
    SDL_Thread* helpers[IMAGE_COUNT] = {};
    for (int i = 0; i < IMAGE_COUNT; i++) helpers[i] = SDL_CreateThread(decode_thread, "billede", &images[i]);

    SDL_Texture** const targets[IMAGE_COUNT] = {&sheet, &logo, &hug, &font_small, &font_large};
    for (int i = 0; i < IMAGE_COUNT; i++) {
        *targets[i] = texture_for_header(images[i]);
        if (i == SHEET) {
            sheet_additive = texture_for_header(images[i]);
            if (sheet_additive) SDL_SetTextureBlendMode(sheet_additive, SDL_BLENDMODE_ADD);
        }
    }
    for (int i = 0; i < IMAGE_COUNT; i++) {
        if (helpers[i]) SDL_WaitThread(helpers[i], nullptr);
        else decode(&images[i]);  // no thread to be had: decode here
        if (i == SHEET) fill_texture(&sheet_additive, images[i]);
        fill_texture(targets[i], images[i]);
        stbi_image_free(images[i].pixels);
    }
    // The decode buffers (tens of megabytes) are freed by now; hand the memory back to the system
    // rather than keep it in the heap for the whole game.
    malloc_trim(0);
}

SDL_Renderer* render_context() { return context; }

SDL_Texture* load_embedded_image(const unsigned char* bytes, int length) {
    DecodedImage image = {bytes, length, nullptr, 0, 0, nullptr};
    decode(&image);
    if (!image.pixels) {
        log_failure(image);
        return nullptr;
    }
    SDL_Texture* texture = texture_from_rgba(image.pixels, image.w, image.h);
    stbi_image_free(image.pixels);
    malloc_trim(0);  // a phrase atlas or background decode leaves megabytes of freed heap behind
    return texture;
}

SDL_Texture* sheet_texture() { return sheet; }
SDL_Texture* font_small_texture() { return font_small; }
SDL_Texture* font_large_texture() { return font_large; }
SDL_Texture* logo_texture() { return logo; }
SDL_Texture* hug_texture() { return hug; }

// The sheet's colour modulation is white between operations: draw_sprite_rotated relies on it.
void draw_sprite(int frame, int flip, int alpha, float x, float y, float size) {
    if (!sheet || !valid_frame(frame)) return;
    set_sheet_modulation(sheet, alpha, 255, 255, 255);
    const SDL_Rect src = frame_rect(frame);
    const SDL_FRect dst = centred_square(x, y, size);
    SDL_RenderCopyExF(context, sheet, &src, &dst, 0.0, nullptr,
                      flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void draw_sprite_rect(int frame, float x, float y, float w, float h) {
    if (!sheet || !valid_frame(frame)) return;
    set_sheet_modulation(sheet, 255, 255, 255, 255);
    const SDL_Rect src = frame_rect(frame);
    const SDL_FRect dst = {x, y, w, h};
    SDL_RenderCopyF(context, sheet, &src, &dst);
}

void draw_sprite_tinted(int frame, Rgba32 colour, float x, float y, float size) {
    if (!sheet || !valid_frame(frame)) return;
    set_sheet_modulation(sheet, colour >> 24, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    const SDL_Rect src = frame_rect(frame);
    const SDL_FRect dst = centred_square(x, y, size);
    SDL_RenderCopyF(context, sheet, &src, &dst);
    SDL_SetTextureColorMod(sheet, 255, 255, 255);
}

void draw_sprite_rotated(int frame, int alpha, float x, float y, float size, float angle, int flip) {
    if (!sheet || !valid_frame(frame)) return;
    SDL_SetTextureAlphaMod(sheet, Uint8(alpha));
    const SDL_Rect src = frame_rect(frame);
    const SDL_FRect dst = centred_square(x, y, size);
    SDL_RenderCopyExF(context, sheet, &src, &dst, double(angle), nullptr,
                      flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void draw_glow(Rgba32 colour, float x, float y, float size) {
    if (!sheet_additive) return;
    set_sheet_modulation(sheet_additive, colour >> 24, colour & 255, (colour >> 8) & 255,
                         (colour >> 16) & 255);
    const SDL_FRect dst = centred_square(x, y, size);
    SDL_RenderCopyF(context, sheet_additive, &GLOW_SOURCE, &dst);
}

void fill_rect(int x, int y, int w, int h, Rgba32 colour) {
    SDL_SetRenderDrawBlendMode(context, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(context, Uint8(colour), Uint8(colour >> 8), Uint8(colour >> 16),
                           Uint8(colour >> 24));
    const SDL_Rect rect = {x, y, w, h};
    SDL_RenderFillRect(context, &rect);
}

void draw_band(int y, int h) {
    const Rgba32 band = rgba(14, 18, 34, 215);   // translucent dark blue
    const Rgba32 gold = rgba(230, 190, 110, 220);
    fill_rect(0, y, CANVAS_W, h, band);
    fill_rect(0, y, CANVAS_W, 2, gold);
    fill_rect(0, y + h - 2, CANVAS_W, 2, gold);
}

void draw_logo(int centre_x, int top_y, int height) { draw_picture(logo, centre_x, top_y, height); }

void draw_hug_picture(int centre_x, int top_y, int height) {
    draw_picture(hug, centre_x, top_y, height);
}

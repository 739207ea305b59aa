// messages.cpp: measuring and drawing the 42 fixed messages from the current language's phrase
// atlas, with their argument slots filled by numbers, names or other messages.
#include "text/messages.h"

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "text/font.h"
#include "text/language.h"

namespace {

const uint16_t NO_RUN = 0xFFFF;
const float LARGE_FROM_NORMAL = 17.0f / 9.0f;  // scales normal pieces up to about the height of large type
const int MAX_ARGS = 4;
const int PIECE_MARGIN = 8;  // empty atlas pixels left and right of every piece

// The phrase atlas of one language at a time, replaced lazily when the language changes.
SDL_Texture* atlas_texture = nullptr;
int atlas_language = -1;
SDL_Renderer* atlas_renderer = nullptr;  // a texture only draws on the renderer that made it

// format_int and message_ref share this ring: each call takes the next buffer, so the 16 most
// recent results stay valid together (enough for every argument of a screen's messages).
char format_ring[16][128];
int format_ring_index = 0;

char* next_format_buffer() {
    format_ring_index = (format_ring_index + 1) % 16;
    return format_ring[format_ring_index];
}

// The run of message id in the chosen size, or nullptr; *factor gets the size factor F.
const int16_t* choose_run(int id, int large, float* factor) {
    const LanguageRecord& lang = LANGUAGES[current_language];
    *factor = 1.0f;
    uint16_t start = lang.run_index[2 * id];
    if (large) {
        if (lang.run_index[2 * id + 1] != NO_RUN)
            start = lang.run_index[2 * id + 1];
        else
            *factor = LARGE_FROM_NORMAL;
    }
    return start == NO_RUN ? nullptr : lang.glyph_runs + start;
}

// The largest argument slot named by a run (0 when there is none).
int slots_of(const int16_t* run) {
    int slots = 0;
    for (int i = 0; run && i < MESSAGE_MAX_PIECES && run[i] != 0; i++)
        if (-run[i] > slots) slots = -run[i];
    return slots;
}

// A message reference is the byte 0x01 and a decimal MessageId; anything else is free text.
bool is_message_ref(const char* s) { return s[0] == 0x01; }
// The referenced MessageId, or -1 when it names no message (that slot then shows nothing).
int referenced_id(const char* s) {
    long id = strtol(s + 1, nullptr, 10);
    return (id >= 0 && id < MESSAGE_COUNT) ? int(id) : -1;
}

void draw_laid_out(int id, int large, const char* const* args, int count, float x0, float y0, float scale,
                   Rgba32 colour);

void draw_piece(const MessagePiece& piece, float left, int large, float y0, float baseline, float unit, float scale,
                Rgba32 colour) {
    if (piece.glyph > 0) {
        const int16_t* r = LANGUAGES[current_language].glyph_rects[piece.glyph - 1];
        SDL_Rect source = {r[0], r[1], r[2], r[3]};
        SDL_FRect target = {left - PIECE_MARGIN * unit, baseline - r[4] * unit, r[2] * unit, r[3] * unit};
        if (atlas_texture && render_context()) SDL_RenderCopyF(render_context(), atlas_texture, &source, &target);
    } else if (piece.nested >= 0) {
        draw_laid_out(piece.nested, large, nullptr, 0, left, y0, scale, colour);
    } else if (piece.text) {
        // The font's cells carry less margin than the phrase pieces: move left to line them up.
        draw_text(piece.text, large, 0, colour, left - (large ? 4.0f : 3.0f) * scale, y0, scale);
    }
}

// Lays the pieces side by side from x0 (or leftwards from x0 + W s in a right-to-left language).
void draw_laid_out(int id, int large, const char* const* args, int count, float x0, float y0, float scale,
                   Rgba32 colour) {
    MessagePiece pieces[MESSAGE_MAX_PIECES];
    MessageMeasure m = measure_message(id, large, args, count, pieces);
    bool rtl = LANGUAGES[current_language].right_to_left != 0;
    float pen = rtl ? x0 + m.width * scale : x0;
    float baseline = y0 + (large ? 35.0f : 20.0f) * scale;
    float unit = m.factor * scale * 0.5f;
    if (atlas_texture) {
        SDL_SetTextureColorMod(atlas_texture, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
        SDL_SetTextureAlphaMod(atlas_texture, (colour >> 24) & 255);
    }
    for (int i = 0; i < m.count; i++) {
        float wd = pieces[i].width * scale;
        float left = rtl ? pen - wd : pen;
        draw_piece(pieces[i], left, large, y0, baseline, unit, scale, colour);
        pen = rtl ? pen - wd : pen + wd;
    }
}

}  // namespace

MessageMeasure measure_message(int id, int large, const char* const* args, int count, MessagePiece* pieces) {
    MessageMeasure m = {0, 0.0f, 1.0f};
    if (unsigned(id) >= unsigned(MESSAGE_COUNT)) return m;
    const int16_t* run = choose_run(id, large, &m.factor);
    const LanguageRecord& lang = LANGUAGES[current_language];
    for (int i = 0; run && i < MESSAGE_MAX_PIECES && run[i] != 0; i++) {
        MessagePiece piece = {-1, nullptr, -1, 0.0f};
        int entry = run[i];
        if (entry > 0) {
            piece.glyph = entry;
            piece.width = float(lang.glyph_rects[entry - 1][2] - 2 * PIECE_MARGIN) * 0.5f * m.factor;
        } else {
            int slot = -entry;
            const char* arg = (slot <= count && args && args[slot - 1]) ? args[slot - 1] : "";
            if (is_message_ref(arg)) {
                int nested = referenced_id(arg);
                piece.nested = nested;
                piece.width = nested >= 0 ? measure_message(nested, large, nullptr, 0, nullptr).width : 0.0f;
            } else {
                piece.text = arg;
                piece.width = float(measure_text(arg, large) - (large ? 6 : 4));
            }
        }
        m.width += piece.width;
        if (pieces) pieces[m.count] = piece;
        m.count++;
    }
    return m;
}

float measure_message_width(int id, int large, const char* const* args, int count) {
    return measure_message(id, large, args, count, nullptr).width;
}

void ensure_atlas() {
    if (atlas_texture && atlas_language == current_language && atlas_renderer == render_context()) return;
    // Without a renderer there is nothing to draw on; measuring still works from the tables.
    if (!render_context()) return;
    if (atlas_texture && atlas_renderer == render_context()) SDL_DestroyTexture(atlas_texture);
    const LanguageRecord& lang = LANGUAGES[current_language];
    atlas_texture = load_embedded_image(lang.atlas_png, lang.atlas_png_size);
    atlas_language = current_language;
    atlas_renderer = render_context();
}

int draw_message_fit(int id, int x, int y, int large, int align, Rgba32 colour, int max_width,
                     const char* a1, const char* a2, const char* a3, const char* a4) {
    if (unsigned(id) >= unsigned(MESSAGE_COUNT)) return 0;
    ensure_atlas();
    float factor = 1.0f;
    int slots = slots_of(choose_run(id, large, &factor));
    int normal_slots = slots_of(choose_run(id, 0, &factor));
    if (normal_slots > slots) slots = normal_slots;
    const char* const args[MAX_ARGS] = {a1, a2, a3, a4};
    int count = slots < MAX_ARGS ? slots : MAX_ARGS;

    float width = measure_message(id, large, args, count, nullptr).width;
    float scale = (max_width > 0 && width > float(max_width)) ? float(max_width) / width : 1.0f;
    float x0 = align == 1 ? float(x) - width * scale / 2 : align == 2 ? float(x) - width * scale : float(x);
    // A shrunk message stays on the middle line of its full-size height.
    float y0 = float(y) + (1.0f - scale) * (large ? 34.0f : 18.0f) * 0.5f;
    draw_laid_out(id, large, args, count, x0, y0, scale, colour);
    return int(width * scale);
}

int draw_message(int id, int x, int y, int large, int align, Rgba32 colour,
                 const char* a1, const char* a2, const char* a3, const char* a4) {
    return draw_message_fit(id, x, y, large, align, colour, MESSAGE_MAX_WIDTH, a1, a2, a3, a4);
}

const char* format_int(int n) {
    char* buffer = next_format_buffer();
    snprintf(buffer, sizeof format_ring[0], "%d", n);
    return buffer;
}

const char* message_ref(int id) {
    char* buffer = next_format_buffer();
    snprintf(buffer, sizeof format_ring[0], "\x01%d", id);
    return buffer;
}

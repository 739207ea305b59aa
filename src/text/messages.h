// messages.h: the 42 fixed texts, drawn from each language's pre-rendered phrase atlas.
#pragma once

#include <cstdint>

#include "gfx/render.h"

inline constexpr int MESSAGE_COUNT = 42;
inline constexpr int MESSAGE_MAX_WIDTH = 968;

// A language as compiled in: its code, direction, atlas, title image, glyph runs and strings.
struct LanguageRecord {
    const char* code;
    int32_t right_to_left;
    const unsigned char* atlas_png;
    int32_t atlas_png_size;
    const unsigned char* title_png;
    int32_t title_png_size;
    const int16_t* glyph_runs;     // runs back to back, each ended by 0; -n is argument slot n
    const uint16_t* run_index;     // 84 entries: 2m normal run, 2m + 1 large run; 0xFFFF none
    const int16_t (*glyph_rects)[5];  // x, y, w, h, baseline; glyph k is record k - 1
    const char* const* messages;   // 42 UTF-8 strings
};

extern const LanguageRecord LANGUAGES[];

// align: 0 left (x is the left end), 1 centred, 2 right. Returns the drawn width in pixels.
int draw_message(int id, int x, int y, int large, int align, Rgba32 colour,
                 const char* a1 = nullptr, const char* a2 = nullptr,
                 const char* a3 = nullptr, const char* a4 = nullptr);
int draw_message_fit(int id, int x, int y, int large, int align, Rgba32 colour, int max_width,
                     const char* a1 = nullptr, const char* a2 = nullptr,
                     const char* a3 = nullptr, const char* a4 = nullptr);

// One piece of a laid-out message: a glyph of the phrase atlas, an argument's free text, or a
// nested message.
struct MessagePiece {
    int glyph;            // glyph record number (1-based), or -1 for an argument
    const char* text;     // the argument's free text, or nullptr
    int nested;           // the MessageId an argument refers to, or -1
    float width;          // canvas pixels at scale 1
};
inline constexpr int MESSAGE_MAX_PIECES = 16;

struct MessageMeasure {
    int count;            // pieces stored
    float width;          // total width W at scale 1
    float factor;         // size factor F: 1, or 17/9 for a large request without a large run
};

// Lays out message id in the current language; pieces may be nullptr.
MessageMeasure measure_message(int id, int large, const char* const* args, int count,
                               MessagePiece* pieces);

// Width of a message at size factor 1 (what draw_message would draw before fitting).
float measure_message_width(int id, int large, const char* const* args, int count);

void ensure_atlas();

// Argument formatters sharing one ring of 16 buffers of 128 bytes.
const char* format_int(int n);
const char* message_ref(int id);  // the byte 0x01 and the decimal id: the slot shows that message

// text_builder.h: what the modules of the offline text builder share (fonts, styled drawing, PNG output).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

inline constexpr int LANGUAGE_COUNT = 32;
inline constexpr int MESSAGE_COUNT = 42;

// How one language is set: its script's fonts and direction.
struct LanguageStyle {
    const char* code;
    int right_to_left;
    const char* pango_language;  // BCP 47 tag handed to Pango for shaping and Han forms
    const char* sans;            // family list of the phrase atlas (bold)
    const char* serif;           // family list of the title image (bold)
    double phrase_scale;         // shrinks tall scripts (Nastaliq) instead of clipping them
    double title_scale;          // the same for the title; Naskh is set larger to match Latin capitals
};

extern const LanguageStyle LANGUAGE_STYLES[LANGUAGE_COUNT];

// A message file: 42 strings.
struct MessageSet {
    std::string text[MESSAGE_COUNT];
};

[[noreturn]] void fail(const char* format, ...);

// Loads the font files into a private fontconfig set; nothing of the host's fonts is seen.
void init_fonts();
// A one-line layout of text in the given family list, bold, at an absolute pixel size; with
// latin_size > 0, Latin and Cyrillic letters and digits get that size (a script set smaller or larger
// than Latin keeps the names and numbers inside it at the size of the other languages).
PangoLayout* make_layout(const char* families, double pixel_size, const char* language, int right_to_left,
                         const std::string& text, double latin_size = 0);
// Fails loudly on a glyph no font covers or on a second line.
void check_layout(PangoLayout* layout, const char* what);

// Outline and shadow of a piece of lettering, in pixels of the surface it is drawn on.
struct LetterStyle {
    double outline_width;     // pen width of the dark outline
    double shadow_dx, shadow_dy;
    int shadow_radius;        // box-blur radius, three passes
    double shadow_alpha;
    double outline_rgb[3];
    double shadow_rgb[3];
};

// Draws the layout with its baseline origin at (x, baseline): shadow, outline, then the fill,
// which is the current source of `fill` (white when fill is nullptr).
void draw_lettering(cairo_surface_t* surface, PangoLayout* layout, double x, double baseline,
                    const LetterStyle& style, cairo_pattern_t* fill);

// Ink box of the lettering including the outline, relative to the baseline origin, in pixels.
struct InkBox { double x0, y0, x1, y1; };
InkBox lettering_ink(PangoLayout* layout, const LetterStyle& style);
double layout_width(PangoLayout* layout);  // logical width in pixels

// PNG output, deterministic: the same pixels give the same bytes.
void write_png_grey_alpha(const std::string& path, cairo_surface_t* argb);
void write_png_rgba(const std::string& path, cairo_surface_t* argb);
// Writes the file only when its bytes change, so that unchanged outputs keep their time stamps.
void write_text_file(const std::string& path, const std::string& text);

void build_phrases(const std::string& root, const MessageSet* sets);
void build_titles(const std::string& root, const MessageSet* sets);
void build_codepoint_font(const std::string& root);

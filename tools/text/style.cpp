// style.cpp: the builder's private fonts, one-line layouts, outlined and shadowed lettering, PNG files.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <png.h>

#include "text_builder.h"

namespace {

// Every font the builder may use, by file; only these are in the private fontconfig set, so the
// host's own fonts can never change an atlas.
const char* const FONT_FILES[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansBengali-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerifHebrew-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerifDevanagari-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerifBengali-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerifThai-Bold.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// Set once by init_fonts and read by make_layout, so init_fonts must run before any layout is
// made; make_layout also resets this shared context's language and base direction on each call.
PangoFontMap* font_map = nullptr;
PangoContext* context = nullptr;

// Box blur along every row (horizontal) or every column, in place, using a running sum. Each line
// is first copied into `line`, so the sum reads unblurred values while results are written back.
// Pixels beyond the edge count as zero, so ink fades out towards the borders.
void box_blur_pass(uint8_t* pixels, int w, int h, int stride, int radius, bool horizontal) {
    int n = horizontal ? w : h;
    int lines = horizontal ? h : w;
    std::vector<int> line(n);
    int span = 2 * radius + 1;
    for (int l = 0; l < lines; l++) {
        auto at = [&](int i) -> uint8_t& {
            return horizontal ? pixels[l * stride + i] : pixels[i * stride + l];
        };
        for (int i = 0; i < n; i++) line[i] = at(i);
        int sum = 0;
        // The window for output 0 spans -radius..radius; positions outside the line add nothing.
        for (int i = -radius; i <= radius; i++) sum += (i >= 0 && i < n) ? line[i] : 0;
        for (int i = 0; i < n; i++) {
            // Adding span/2 rounds to the nearest value: with radius 4 (span 9), a sum of 904
            // gives (904+4)/9 = 100.
            at(i) = uint8_t((sum + span / 2) / span);
            // After writing pixel i, the window slides one step: it drops i-radius and takes in
            // i+radius+1.
            int out = i - radius, in = i + radius + 1;
            if (out >= 0) sum -= line[out];
            if (in < n) sum += line[in];
        }
    }
}

// Fills the blurred shadow of the layout's outlined shape into an A8 surface.
cairo_surface_t* shadow_mask(int w, int h, PangoLayout* layout, double x, double baseline, const LetterStyle& style) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    // Pango draws a layout with its top-left at the current point, so the layout's baseline (Pango
    // units, hence / PANGO_SCALE) is subtracted to put the baseline at the requested y, moved by
    // the shadow offset.
    cairo_move_to(cr, x + style.shadow_dx, baseline + style.shadow_dy - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_width(cr, style.outline_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Filling and then stroking the same path at the outline width makes the shadow cover the
    // outline as well as the letters; fill_preserve keeps the path for the stroke.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_destroy(cr);
    // Flush before touching the pixel bytes directly, and mark the surface dirty afterwards so
    // cairo knows they changed.
    cairo_surface_flush(mask);
    uint8_t* pixels = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    // Each pass widens the shape by the radius, so three passes let the shadow reach up to 3 ×
    // radius pixels past the offset shape.
    for (int pass = 0; pass < 3; pass++) {
        box_blur_pass(pixels, w, h, stride, style.shadow_radius, true);
        box_blur_pass(pixels, w, h, stride, style.shadow_radius, false);
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

// Opens for binary writing, or ends the process with a message.
FILE* open_or_fail(const std::string& path) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) fail("cannot write %s", path.c_str());
    return f;
}

// rows: straight (not premultiplied) pixels, `channels` bytes each.
void write_png(const std::string& path, int w, int h, int colour_type, int channels, const std::vector<uint8_t>& rows) {
    FILE* f = open_or_fail(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here; fail then ends the process.
    if (setjmp(png_jmpbuf(png))) fail("libpng failed on %s", path.c_str());
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, w, h, 8, colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed with no padding: row y starts at y × w × channels bytes.
    for (int y = 0; y < h; y++) png_write_row(png, rows.data() + size_t(y) * w * channels);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (fclose(f) != 0) fail("cannot write %s", path.c_str());
}

// Cairo's ARGB32 channels are premultiplied by alpha; this recovers the straight value as c × 255
// / a, rounded and capped at 255. Example: c 64, a 128 gives (16320 + 64) / 128 = 128. Fully
// transparent pixels get 0.
uint8_t unpremultiply(uint32_t c, uint32_t a) {
    if (a == 0) return 0;
    uint32_t v = (c * 255 + a / 2) / a;
    return uint8_t(v > 255 ? 255 : v);
}

}  // namespace

// Prints the prefixed, formatted message on stderr and exits with status 1; it never returns.
void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fprintf(stderr, "pimbo_text_builder: ");
    vfprintf(stderr, format, args);
    fprintf(stderr, "\n");
    va_end(args);
    exit(1);
}

// Starts from an empty fontconfig set and adds only the listed files, exiting on the first one
// that cannot be added. The FreeType font map then uses that set, so layouts made from the context
// see no other fonts.
void init_fonts() {
    FcConfig* config = FcConfigCreate();
    for (const char* file : FONT_FILES) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)))
            fail("font file missing: %s (install fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core)", file);
    }
    font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!font_map) fail("Pango has no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(font_map), config);
    context = pango_font_map_create_context(font_map);
    // Unhinted, unrounded outlines with grey antialiasing: the same pixels on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Glyph positions keep their fractional pixel offsets instead of being rounded to whole
    // pixels.
    pango_context_set_round_glyph_positions(context, FALSE);
}

// A right-to-left language's piece is set right to left only when it holds right-to-left letters:
// the Ukrainian greeting that every language shares keeps its "!" at its end.
static bool has_right_to_left_letters(const std::string& text) {
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(p));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) return true;
    }
    return false;
}

// Marks the stretches of Latin and Cyrillic letters and of digits with their own type size.
static void size_latin_stretches(PangoLayout* layout, const std::string& text, double latin_size) {
    PangoAttrList* attrs = pango_attr_list_new();
    const char* start = nullptr;
    for (const char* p = text.c_str();; p = g_utf8_next_char(p)) {
        gunichar c = *p ? g_utf8_get_char(p) : 0;
        GUnicodeScript script = g_unichar_get_script(c);
        bool latin = c && (script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_CYRILLIC ||
                           (c >= '0' && c <= '9') || (start && c == ' '));
        if (latin && !start) start = p;
        if (!latin && start) {
            // Absolute size in Pango units, so latin_size is in pixels.
            PangoAttribute* size = pango_attr_size_new_absolute(int(latin_size * PANGO_SCALE));
            size->start_index = unsigned(start - text.c_str());
            size->end_index = unsigned(p - text.c_str());
            pango_attr_list_insert(attrs, size);
            start = nullptr;
        }
        if (!*p) break;
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
}

// Right-to-left direction is used only when the language asks for it and the text holds Arabic or
// Hebrew letters. Because only those two scripts are checked, any text without them and with a
// positive latin_size is set entirely at latin_size.
PangoLayout* make_layout(const char* families, double pixel_size, const char* language, int right_to_left,
                         const std::string& text, double latin_size) {
    bool own_letters = has_right_to_left_letters(text);
    right_to_left = right_to_left && own_letters;
    // A piece with none of the shrunk script's letters (the Ukrainian greeting) keeps the full size.
    if (latin_size > 0 && !own_letters) pixel_size = latin_size;
    pango_context_set_language(context, pango_language_from_string(language));
    pango_context_set_base_dir(context, right_to_left ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    PangoLayout* layout = pango_layout_new(context);
    // With auto-direction off, the base direction set on the context is kept rather than guessed
    // from the text.
    pango_layout_set_auto_dir(layout, FALSE);
    PangoFontDescription* font = pango_font_description_from_string(families);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // Weight is forced to bold whatever the family string says; the size is absolute pixels
    // converted to Pango units.
    pango_font_description_set_absolute_size(font, pixel_size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    // Stretches are marked only when their size differs from the size of the whole layout.
    if (latin_size > 0 && latin_size != pixel_size) size_latin_stretches(layout, text, latin_size);
    return layout;
}

void check_layout(PangoLayout* layout, const char* what) {
    if (pango_layout_get_unknown_glyphs_count(layout) > 0)
        fail("no font has a glyph for part of %s", what);
    if (pango_layout_get_line_count(layout) > 1) fail("%s breaks onto a second line", what);
}

// Width of the logical (advance) extents, converted from Pango units to pixels.
double layout_width(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
}

// Pango's ink extents are measured from the layout's top-left; subtracting the baseline moves them
// relative to the baseline origin. Each side is then widened by half the outline width, because
// the stroke is centred on the glyph path; an outline width of 9 adds 4.5 pixels. The shadow is
// not included.
InkBox lettering_ink(PangoLayout* layout, const LetterStyle& style) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    double base = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    double half = style.outline_width / 2;
    InkBox box{ink.x / double(PANGO_SCALE) - half, ink.y / double(PANGO_SCALE) - base - half,
               (ink.x + ink.width) / double(PANGO_SCALE) + half, (ink.y + ink.height) / double(PANGO_SCALE) - base + half};
    // Text with no ink, such as only spaces, gives an empty box rather than a box made of the
    // outline alone.
    if (ink.width == 0 || ink.height == 0) box = InkBox{0, 0, 0, 0};
    return box;
}

// The order matters. The shadow goes down first. Then the outline is stroked, and the fill is
// painted over the inner half of that stroke, so only half the outline width shows outside the
// letters.
void draw_lettering(cairo_surface_t* surface, PangoLayout* layout, double x, double baseline,
                    const LetterStyle& style, cairo_pattern_t* fill) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // The mask is the full size of the surface and is drawn in its coordinates, which is why it is
    // applied at offset 0, 0.
    cairo_surface_t* mask = shadow_mask(w, h, layout, x, baseline, style);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, style.shadow_rgb[0], style.shadow_rgb[1], style.shadow_rgb[2], style.shadow_alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_surface_destroy(mask);

    cairo_move_to(cr, x, baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_width(cr, style.outline_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, style.outline_rgb[0], style.outline_rgb[1], style.outline_rgb[2]);
    // stroke_preserve keeps the path so the fill uses the same outline.
    cairo_stroke_preserve(cr);
    if (fill)
        cairo_set_source(cr, fill);
    else
        cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Flush so that code reading the pixel bytes directly, like the PNG writers, sees the drawing.
    cairo_surface_flush(surface);
}

// Converts premultiplied ARGB32 to straight grey-and-alpha, 2 bytes per pixel. Each pixel is read
// as a native-endian 32-bit value, so alpha is always the top byte and green bits 8 to 15.
void write_png_grey_alpha(const std::string& path, cairo_surface_t* argb) {
    cairo_surface_flush(argb);
    int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const uint8_t* data = cairo_image_surface_get_data(argb);
    std::vector<uint8_t> rows(size_t(w) * h * 2);
    for (int y = 0; y < h; y++) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; x++) {
            uint32_t p = src[x], a = p >> 24;
            // Every colour drawn is grey, so green stands for all three channels.
            rows[(size_t(y) * w + x) * 2] = unpremultiply((p >> 8) & 255, a);
            rows[(size_t(y) * w + x) * 2 + 1] = uint8_t(a);
        }
    }
    write_png(path, w, h, PNG_COLOR_TYPE_GRAY_ALPHA, 2, rows);
}

// The same conversion with red, green and blue taken from bits 16, 8 and 0, giving 4 straight
// bytes per pixel.
void write_png_rgba(const std::string& path, cairo_surface_t* argb) {
    cairo_surface_flush(argb);
    int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const uint8_t* data = cairo_image_surface_get_data(argb);
    std::vector<uint8_t> rows(size_t(w) * h * 4);
    for (int y = 0; y < h; y++) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; x++) {
            uint32_t p = src[x], a = p >> 24;
            uint8_t* out = &rows[(size_t(y) * w + x) * 4];
            out[0] = unpremultiply((p >> 16) & 255, a);
            out[1] = unpremultiply((p >> 8) & 255, a);
            out[2] = unpremultiply(p & 255, a);
            out[3] = uint8_t(a);
        }
    }
    write_png(path, w, h, PNG_COLOR_TYPE_RGBA, 4, rows);
}

// The existing file is read whole and compared byte for byte; only a missing, unreadable or
// different file is rewritten.
void write_text_file(const std::string& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::stringstream current;
        current << old.rdbuf();
        if (current.str() == text) return;
    }
    FILE* f = open_or_fail(path);
    if (fwrite(text.data(), 1, text.size(), f) != text.size() || fclose(f) != 0) fail("cannot write %s", path.c_str());
}

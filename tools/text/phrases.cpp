// phrases.cpp: cuts each language's messages into pieces at their placeholders, sets every piece in
// the language's script, packs the pieces into the phrase atlas and writes the language table.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text_builder.h"

namespace {

const int ATLAS_W = 4096;
const int MARGIN = 8;  // empty atlas pixels left and right of every piece, for outline and shadow

// The messages that also come in large type (the same in every language).
const int LARGE_MESSAGES[] = {2, 8, 10, 12, 13, 14, 16, 17, 18, 24, 25, 26, 27, 28, 31, 32, 33, 34, 36};

// columns: type size (px), piece height, baseline from the top
struct PieceSize { double pixel_size; int height; int baseline; };
const PieceSize NORMAL = {36, 68, 44};
const PieceSize LARGE = {62, 116, 80};

// columns: outline pen width, shadow offset x and y, shadow blur radius, shadow alpha, outline and
// shadow colours (atlas pixels; the atlas is drawn at half size)
const LetterStyle NORMAL_STYLE = {4.0, 2, 3, 2, 0.65, {0.06, 0.06, 0.1}, {0, 0, 0.02}};
const LetterStyle LARGE_STYLE = {6.5, 3, 4, 3, 0.65, {0.06, 0.06, 0.1}, {0, 0, 0.02}};

struct Glyph {
    std::string text;
    int large;
    int x = 0, y = 0, w = 0, h = 0, baseline = 0;
    cairo_surface_t* image = nullptr;
};

struct LanguageTables {
    std::vector<int16_t> runs;
    uint16_t run_index[2 * MESSAGE_COUNT];
    std::vector<Glyph> glyphs;  // glyph k is glyphs[k - 1]
    int atlas_height = 0;
};

bool has_large(int id) {
    for (int m : LARGE_MESSAGES)
        if (m == id) return true;
    return false;
}

// A run entry per stretch of text and per placeholder {n}, in the order of the string.
struct RunPart { std::string text; int slot; };  // slot 0: text
std::vector<RunPart> cut_at_placeholders(const std::string& message, const char* code, int id) {
    std::vector<RunPart> parts;
    std::string stretch;
    for (size_t i = 0; i < message.size(); i++) {
        bool placeholder = message[i] == '{' && i + 2 < message.size() && message[i + 1] >= '0' &&
                           message[i + 1] <= '9' && message[i + 2] == '}';
        if (!placeholder) {
            stretch += message[i];
            continue;
        }
        int slot = message[i + 1] - '0';
        if (slot < 1 || slot > 4) fail("%s message %d: placeholder {%d} is not 1-4", code, id, slot);
        if (!stretch.empty()) parts.push_back({stretch, 0});
        stretch.clear();
        parts.push_back({"", slot});
        i += 2;
    }
    if (!stretch.empty()) parts.push_back({stretch, 0});
    if (parts.size() > 16) fail("%s message %d has more than 16 pieces", code, id);
    return parts;
}

cairo_surface_t* render_piece(const LanguageStyle& lang, const std::string& text, int large, int id, int* width) {
    const PieceSize& size = large ? LARGE : NORMAL;
    const LetterStyle& style = large ? LARGE_STYLE : NORMAL_STYLE;
    char what[160];
    snprintf(what, sizeof what, "%s message %d (%s) piece \"%s\"", lang.code, id, large ? "large" : "normal", text.c_str());
    PangoLayout* layout = make_layout(lang.sans, size.pixel_size * lang.phrase_scale, lang.pango_language,
                                      lang.right_to_left, text, size.pixel_size);
    check_layout(layout, what);
    // The piece is as wide as its text advances, or as its ink where a script overhangs that (the
    // swashes of Nastaliq), plus the margins.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    InkBox ink = lettering_ink(layout, style);
    double left = logical.x / double(PANGO_SCALE), right = (logical.x + logical.width) / double(PANGO_SCALE);
    if (ink.x1 > ink.x0) {
        left = std::min(left, ink.x0);
        right = std::max(right, ink.x1);
    }
    *width = 2 * MARGIN + int(std::ceil(right - left - 1e-6));
    double origin = MARGIN - left;
    if (size.baseline + ink.y0 < 0 || size.baseline + ink.y1 > size.height)
        fail("%s: its ink (%.1f..%.1f) leaves its %d pixels high box; shrink the script", what,
             size.baseline + ink.y0, size.baseline + ink.y1, size.height);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, *width, size.height);
    draw_lettering(image, layout, origin, size.baseline, style, nullptr);
    g_object_unref(layout);
    return image;
}

// Glyph numbers in order of first occurrence: messages 0-41, each its normal run before its large run.
int glyph_number(LanguageTables& tables, const LanguageStyle& lang, const std::string& text, int large, int id) {
    for (size_t k = 0; k < tables.glyphs.size(); k++)
        if (tables.glyphs[k].large == large && tables.glyphs[k].text == text) return int(k + 1);
    Glyph glyph;
    glyph.text = text;
    glyph.large = large;
    glyph.h = (large ? LARGE : NORMAL).height;
    glyph.baseline = (large ? LARGE : NORMAL).baseline;
    glyph.image = render_piece(lang, text, large, id, &glyph.w);
    tables.glyphs.push_back(glyph);
    return int(tables.glyphs.size());
}

// The title is never drawn from the atlas: its large run is one empty 1 x 1 piece.
int empty_title_glyph(LanguageTables& tables) {
    Glyph glyph;
    glyph.large = 1;
    glyph.w = glyph.h = 1;
    glyph.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    tables.glyphs.push_back(glyph);
    return int(tables.glyphs.size());
}

void add_run(LanguageTables& tables, const LanguageStyle& lang, const std::string& message, int id, int large) {
    tables.run_index[2 * id + large] = uint16_t(tables.runs.size());
    if (id == 2) {
        tables.runs.push_back(int16_t(empty_title_glyph(tables)));
    } else {
        for (const RunPart& part : cut_at_placeholders(message, lang.code, id))
            tables.runs.push_back(int16_t(part.slot ? -part.slot : glyph_number(tables, lang, part.text, large, id)));
    }
    tables.runs.push_back(0);
}

// Rows of the 4096-wide atlas, 1 pixel between pieces and between rows.
void pack(LanguageTables& tables) {
    int x = 0, y = 0, row_height = 0;
    for (Glyph& g : tables.glyphs) {
        if (x + g.w > ATLAS_W) {
            y += row_height + 1;
            x = 0;
            row_height = 0;
        }
        g.x = x;
        g.y = y;
        x += g.w + 1;
        if (g.h > row_height) row_height = g.h;
    }
    tables.atlas_height = y + row_height;
}

void write_atlas(const std::string& path, const LanguageTables& tables) {
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ATLAS_W, tables.atlas_height);
    cairo_t* cr = cairo_create(atlas);
    for (const Glyph& g : tables.glyphs) {
        cairo_set_source_surface(cr, g.image, g.x, g.y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    write_png_grey_alpha(path, atlas);
    cairo_surface_destroy(atlas);
}

std::string c_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char octal[8];
            snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

void append_tables(std::string& out, const LanguageStyle& lang, const LanguageTables& tables, const MessageSet& set) {
    std::string c = lang.code;
    char line[256];
    out += "\n// " + c + ": " + std::to_string(tables.glyphs.size()) + " glyphs, atlas 4096 x " +
           std::to_string(tables.atlas_height) + "\n";
    out += "const int16_t RUNS_" + c + "[] = {";
    for (size_t i = 0; i < tables.runs.size(); i++) {
        out += (i % 16 == 0) ? "\n    " : " ";
        out += std::to_string(tables.runs[i]) + ",";
    }
    out += "\n};\nconst uint16_t RUN_INDEX_" + c + "[2 * MESSAGE_COUNT] = {";
    for (int i = 0; i < 2 * MESSAGE_COUNT; i++) {
        out += (i % 12 == 0) ? "\n    " : " ";
        snprintf(line, sizeof line, "%s,", tables.run_index[i] == 0xFFFF ? "NONE" : std::to_string(tables.run_index[i]).c_str());
        out += line;
    }
    out += "\n};\n// x, y, w, h, baseline\nconst int16_t RECTS_" + c + "[][5] = {\n";
    for (const Glyph& g : tables.glyphs) {
        snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d},", g.x, g.y, g.w, g.h, g.baseline);
        out += line;
        out += g.image && g.w > 1 ? "  // " + std::string(g.large ? "L " : "N ") + c_string(g.text) + "\n" : "\n";
    }
    out += "};\nconst char* const MESSAGES_" + c + "[MESSAGE_COUNT] = {\n";
    for (int id = 0; id < MESSAGE_COUNT; id++) out += "    " + c_string(set.text[id]) + ",\n";
    out += "};\n";
}

}  // namespace

void build_phrases(const std::string& root, const MessageSet* sets) {
    std::string out =
        "// generated by tools/text (pimbo_text_builder), do not edit by hand\n"
        "// The language table: per language its glyph runs, run index, glyph rectangles of the phrase\n"
        "// atlas and message strings. Glyph k is record k - 1 of the rectangles; -n is argument slot n.\n"
        "#include <cstdint>\n\n#include \"embedded_assets.h\"\n#include \"text/language.h\"\n#include \"text/messages.h\"\n\nnamespace {\n\n"
        "const uint16_t NONE = 0xFFFF;  // no run of this size\n";
    std::string table = "\n}  // namespace\n\n// columns: code, right_to_left, atlas, title image, runs, run index, rectangles, messages\n"
                        "const LanguageRecord LANGUAGES[LANGUAGE_COUNT] = {\n";
    for (int i = 0; i < LANGUAGE_COUNT; i++) {
        const LanguageStyle& lang = LANGUAGE_STYLES[i];
        LanguageTables tables;
        for (uint16_t& r : tables.run_index) r = 0xFFFF;
        for (int id = 0; id < MESSAGE_COUNT; id++) {
            if (id != 2) add_run(tables, lang, sets[i].text[id], id, 0);
            if (has_large(id)) add_run(tables, lang, sets[i].text[id], id, 1);
        }
        pack(tables);
        std::string dir = root + "/assets/text/" + lang.code;
        g_mkdir_with_parents(dir.c_str(), 0755);
        write_atlas(dir + "/atlas.png", tables);
        append_tables(out, lang, tables, sets[i]);
        std::string c = lang.code;
        std::string a = "asset_text_" + c + "_atlas_png", t = "asset_text_" + c + "_title_png";
        table += "    {\"" + c + "\", " + std::to_string(lang.right_to_left) + ", " + a + ", " + a + "_size, " + t + ", " + t +
                 "_size, RUNS_" + c + ", RUN_INDEX_" + c + ", RECTS_" + c + ", MESSAGES_" + c + "},\n";
        printf("%-5s %2zu glyphs, atlas 4096 x %d\n", lang.code, tables.glyphs.size(), tables.atlas_height);
        for (Glyph& g : tables.glyphs) cairo_surface_destroy(g.image);
    }
    table += "};\nstatic_assert(sizeof LANGUAGES / sizeof LANGUAGES[0] == LANGUAGE_COUNT);\n";
    g_mkdir_with_parents((root + "/assets/text/generated").c_str(), 0755);
    write_text_file(root + "/assets/text/generated/languages.cpp", out + table);
}

// title_image.cpp: the game's title in each language as one line of serif lettering, 208 pixels
// high, with a pale-blue-to-pink gradient, a navy outline and a soft shadow.
#include <cmath>
#include <cstdio>

#include "text_builder.h"

namespace {

const int TITLE_H = 208;
const int SIDE = 14;          // pixels left and right of the ink, for the outline and the shadow
const double TYPE_SIZE = 112;  // px; shrunk for a script that would not fit the height
const LetterStyle TITLE_STYLE = {9.0, 5, 7, 4, 0.6, {0.06, 0.09, 0.3}, {0, 0, 0.04}};
const int SHADOW_REACH = 5 + 3 * 4;  // shadow offset plus the blur's reach, pixels

}  // namespace

void build_titles(const std::string& root, const MessageSet* sets) {
    for (int i = 0; i < LANGUAGE_COUNT; i++) {
        const LanguageStyle& lang = LANGUAGE_STYLES[i];
        const std::string& text = sets[i].text[2];
        double pixel_size = TYPE_SIZE * lang.title_scale;
        PangoLayout* layout = nullptr;
        InkBox ink{};
        for (int attempt = 0; attempt < 30; attempt++) {
            if (layout) g_object_unref(layout);
            layout = make_layout(lang.serif, pixel_size, lang.pango_language, lang.right_to_left, text,
                                 pixel_size / lang.title_scale);
            char what[64];
            snprintf(what, sizeof what, "%s title", lang.code);
            check_layout(layout, what);
            ink = lettering_ink(layout, TITLE_STYLE);
            if (ink.y1 - ink.y0 + SHADOW_REACH + 4 <= TITLE_H) break;
            pixel_size *= 0.96;
        }
        // The ink and its shadow are centred in the height; the width is what the text needs.
        int width = int(std::ceil(ink.x1 - ink.x0)) + 2 * SIDE + SHADOW_REACH;
        double origin = SIDE - ink.x0;
        double baseline = std::floor((TITLE_H - SHADOW_REACH - (ink.y1 - ink.y0)) / 2) - ink.y0;
        // The gradient runs from the top of the capitals to the baseline so that small letters get
        // both colours too.
        double cap_top = baseline - pixel_size / lang.title_scale * 0.72;
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, cap_top, 0, baseline);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.78, 0.9, 1.0);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 1.0, 0.62, 0.8);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, TITLE_H);
        draw_lettering(image, layout, origin, baseline, TITLE_STYLE, gradient);
        write_png_rgba(root + "/assets/text/" + lang.code + "/title.png", image);
        printf("%-5s title %d x %d at %.0f px\n", lang.code, width, TITLE_H, pixel_size);
        cairo_pattern_destroy(gradient);
        cairo_surface_destroy(image);
        g_object_unref(layout);
    }
}

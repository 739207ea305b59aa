// art_builder.cpp: `make assets` for the art. Runs the SVG generators, renders every SVG source under
// assets/art at exactly its size and writes the images the game embeds (assets/img), plus a contact
// sheet outside the repository for judging the frames at the size the game draws them.
//
// usage: art_builder ROOT CONTACT_DIR PYTHON [--allow-missing]
//   --allow-missing  leave a crossed box where a frame SVG does not exist yet, instead of failing
#include "image_files.h"
#include "sheet_frames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace {

const int BACKGROUND_COUNT = 4;
const int BACKGROUND_W = 960;
const int BACKGROUND_H = 640;
const int LOGO_W = 906, LOGO_H = 360;
const int HUG_W = 260, HUG_H = 300;

// The only fonts SVG text may use; a private set so the host's fonts never change the output.
const char* const FONT_FILES[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};

struct Options {
    std::string root;         // repository root
    std::string contact_dir;  // where contact.png goes
    std::string python;       // interpreter for the generators
    bool allow_missing = false;
};

bool file_exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Runs python on every assets/art/gen/*.py in name order; names starting with '_' are shared
// modules the generators import, not generators.
bool run_generators(const Options& options)
{
    const std::string gen_dir = options.root + "/assets/art/gen";
    std::vector<std::string> scripts;
    if (DIR* dir = opendir(gen_dir.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name.size() > 3 && name[0] != '_' && name.compare(name.size() - 3, 3, ".py") == 0)
                scripts.push_back(name);
        }
        closedir(dir);
    }
    std::sort(scripts.begin(), scripts.end());
    for (const std::string& name : scripts) {
        const std::string path = gen_dir + "/" + name;
        std::printf("art_builder: running %s\n", name.c_str());
        std::fflush(stdout);
        pid_t child = fork();
        if (child == 0) {
            // -B: no __pycache__ folders inside the repository.
            execlp(options.python.c_str(), options.python.c_str(), "-B", path.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "art_builder: generator %s failed\n", name.c_str());
            return false;
        }
    }
    return true;
}

// librsvg lays out SVG text with Pango's default font map; give that map a fontconfig set holding
// only FONT_FILES.
bool use_private_fonts()
{
    FcConfig* config = FcConfigCreate();
    for (const char* file : FONT_FILES) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
            std::fprintf(stderr, "art_builder: font %s is missing (package fonts-dejavu-core)\n", file);
            return false;
        }
    }
    FcConfigSetCurrent(config);
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!map) return false;
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
    return true;
}

// Renders the SVG at path into the rectangle (x, y, w, h) of the context's target. The file's own
// size must be exactly w x h, so that nothing is silently stretched.
bool render_svg(cairo_t* cr, const std::string& path, int x, int y, int w, int h)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        std::fprintf(stderr, "art_builder: %s: %s\n", path.c_str(), error ? error->message : "unreadable");
        if (error) g_error_free(error);
        return false;
    }
    double file_w = 0, file_h = 0;
    bool ok = true;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &file_w, &file_h) || file_w != w || file_h != h) {
        std::fprintf(stderr, "art_builder: %s is %gx%g, must be %dx%d\n", path.c_str(), file_w, file_h, w, h);
        ok = false;
    }
    if (ok) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        RsvgRectangle viewport = { double(x), double(y), double(w), double(h) };
        if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
            std::fprintf(stderr, "art_builder: %s: %s\n", path.c_str(), error ? error->message : "render failed");
            if (error) g_error_free(error);
            ok = false;
        }
        cairo_restore(cr);
    }
    g_object_unref(handle);
    return ok;
}

void draw_missing_mark(cairo_t* cr, int x, int y, int w, int h)
{
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 0, 1, 1);
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + h);
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::string frame_path(const Options& options, int frame)
{
    char name[64];
    std::snprintf(name, sizeof name, "/assets/art/frames/frame_%02d.svg", frame);
    return options.root + name;
}

std::string background_path(const Options& options, int index)
{
    char name[64];
    std::snprintf(name, sizeof name, "/assets/art/backgrounds/background_%d.svg", index);
    return options.root + name;
}

cairo_surface_t* build_sheet(const Options& options, bool* ok)
{
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SHEET_WIDTH, SHEET_HEIGHT);
    cairo_t* cr = cairo_create(sheet);
    for (int frame = 0; frame < SHEET_FRAME_COUNT; frame++) {
        const SheetFrame& f = SHEET_FRAMES[frame];
        const std::string path = frame_path(options, frame);
        if (!file_exists(path)) {
            std::fprintf(stderr, "art_builder: %s does not exist\n", path.c_str());
            if (options.allow_missing) draw_missing_mark(cr, f.x, f.y, f.w, f.h);
            else *ok = false;
            continue;
        }
        if (!render_svg(cr, path, f.x, f.y, f.w, f.h)) *ok = false;
    }
    cairo_destroy(cr);
    return sheet;
}

cairo_surface_t* build_picture(const std::string& path, int w, int h, bool opaque, bool* ok)
{
    cairo_surface_t* surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    if (opaque) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    if (!file_exists(path)) {
        std::fprintf(stderr, "art_builder: %s does not exist\n", path.c_str());
        *ok = false;
    } else if (!render_svg(cr, path, 0, 0, w, h)) {
        *ok = false;
    }
    cairo_destroy(cr);
    return surface;
}

// Draws the part (sx, sy, sw, sh) of source into (dx, dy, dw, dh) with bilinear filtering, as the
// game's renderer scales sprites (no mipmaps, so thin lines can vanish: that is what we look for).
void draw_scaled(cairo_t* cr, cairo_surface_t* source, int sx, int sy, int sw, int sh, double dx, double dy,
                 double dw, double dh)
{
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, dw / sw, dh / sh);
    cairo_set_source_surface(cr, source, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// One 960 x 640 panel per background: all frames at their display size on a 10 x 5 grid; then the
// logo and the hug picture at their title-screen heights on a last panel over background 0.
void write_contact_sheet(const Options& options, cairo_surface_t* sheet, cairo_surface_t* const* backgrounds,
                         cairo_surface_t* logo, cairo_surface_t* hug)
{
    const int panels = BACKGROUND_COUNT + 1;
    cairo_surface_t* contact =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, BACKGROUND_W, BACKGROUND_H * panels);
    cairo_t* cr = cairo_create(contact);
    for (int b = 0; b < panels; b++) {
        const int top = b * BACKGROUND_H;
        cairo_set_source_surface(cr, backgrounds[b % BACKGROUND_COUNT], 0, top);
        cairo_paint(cr);
        if (b == BACKGROUND_COUNT) {
            draw_scaled(cr, logo, 0, 0, LOGO_W, LOGO_H, 480 - 264, top + 12, 528, 210);
            draw_scaled(cr, hug, 0, 0, HUG_W, HUG_H, 40, top + 260, 138, 160);
            draw_scaled(cr, hug, 0, 0, HUG_W, HUG_H, 500 - 165, top + 240, 330, 380);
            continue;
        }
        for (int frame = 0; frame < SHEET_FRAME_COUNT; frame++) {
            const SheetFrame& f = SHEET_FRAMES[frame];
            const double cx = 48 + 96 * (frame % 10);
            const double cy = top + 64 + 128 * (frame / 10);
            const double size = f.display_size;
            if (frame == 38) {  // a run of floor tiles as the game lays them
                for (int k = 0; k < 2; k++) draw_scaled(cr, sheet, f.x, f.y, f.w, f.h, cx - 48 + 48 * k, cy, 49, 40);
            } else if (frame == 39) {  // a ladder of three pieces, overlapping by 4 pixels
                for (int k = 0; k < 3; k++) draw_scaled(cr, sheet, f.x, f.y, f.w, f.h, cx - 15, cy - 40 + 22 * k, 30, 26);
            } else {
                draw_scaled(cr, sheet, f.x, f.y, f.w, f.h, cx - size / 2, cy - size / 2, size, size);
            }
        }
    }
    cairo_destroy(cr);
    mkdir(options.contact_dir.c_str(), 0755);
    const std::string path = options.contact_dir + "/contact.png";
    if (write_png(contact, path.c_str())) std::printf("art_builder: contact sheet %s\n", path.c_str());
    cairo_surface_destroy(contact);
}

bool parse_options(int argc, char** argv, Options* options)
{
    if (argc < 4) return false;
    options->root = argv[1];
    options->contact_dir = argv[2];
    options->python = argv[3];
    for (int i = 4; i < argc; i++) {
        if (std::strcmp(argv[i], "--allow-missing") == 0) options->allow_missing = true;
        else return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse_options(argc, argv, &options)) {
        std::fprintf(stderr, "usage: art_builder ROOT CONTACT_DIR PYTHON [--allow-missing]\n");
        return 2;
    }
    if (!run_generators(options) || !use_private_fonts()) return 1;

    bool ok = true;
    cairo_surface_t* sheet = build_sheet(options, &ok);
    cairo_surface_t* logo = build_picture(options.root + "/assets/art/logo.svg", LOGO_W, LOGO_H, false, &ok);
    cairo_surface_t* hug = build_picture(options.root + "/assets/art/hug.svg", HUG_W, HUG_H, false, &ok);
    cairo_surface_t* backgrounds[BACKGROUND_COUNT];
    for (int b = 0; b < BACKGROUND_COUNT; b++)
        backgrounds[b] = build_picture(background_path(options, b), BACKGROUND_W, BACKGROUND_H, true, &ok);

    // Nothing is written unless every source rendered, so a half-done run never reaches assets/img.
    if (ok || options.allow_missing) {
        const std::string img = options.root + "/assets/img/";
        ok = write_png(sheet, (img + "sheet.png").c_str()) && ok;
        ok = write_png(logo, (img + "logo.png").c_str()) && ok;
        ok = write_png(hug, (img + "hug.png").c_str()) && ok;
        for (int b = 0; b < BACKGROUND_COUNT; b++) {
            char name[32];
            std::snprintf(name, sizeof name, "background%d.jpg", b);
            ok = write_jpeg(backgrounds[b], (img + name).c_str()) && ok;
        }
    }
    write_contact_sheet(options, sheet, backgrounds, logo, hug);

    cairo_surface_destroy(sheet);
    cairo_surface_destroy(logo);
    cairo_surface_destroy(hug);
    for (cairo_surface_t* background : backgrounds) cairo_surface_destroy(background);
    std::printf("art_builder: %s\n", ok ? "done" : "FAILED");
    return ok ? 0 : 1;
}

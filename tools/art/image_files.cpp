// image_files.cpp: PNG through Cairo, JPEG through libjpeg with every setting pinned.
#include "image_files.h"

#include <cstdio>
#include <cstdint>
#include <vector>

#include <jpeglib.h>

// Returns false after printing Cairo's own status text, so a failed write still names the path and
// the reason.
bool write_png(cairo_surface_t* surface, const char* path)
{
    // Flushing pushes any pending drawing into the surface's pixel memory before Cairo encodes it.
    cairo_surface_flush(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art_builder: cannot write %s: %s\n", path, cairo_status_to_string(status));
        return false;
    }
    return true;
}

bool write_jpeg(cairo_surface_t* surface, const char* path)
{
    // The flush must come before reading the pixel data directly, or drawing not yet flushed could
    // be missing from the file.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    FILE* file = std::fopen(path, "wb");
    if (!file) {
        std::fprintf(stderr, "art_builder: cannot write %s\n", path);
        return false;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // With libjpeg's standard error manager, a fatal encoder error prints a message and exits the
    // process instead of returning here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults derives its settings from in_color_space, so it must follow that line and
    // come before the quality and sampling overrides, which it would otherwise reset.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    // Standard Huffman tables and the integer DCT keep the encoded bytes the same from run to run.
    info.optimize_coding = FALSE;
    info.dct_method = JDCT_ISLOW;
    // 4:2:0: luma at full resolution, both chroma planes halved in each direction.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    info.comp_info[1].h_samp_factor = 1;
    info.comp_info[1].v_samp_factor = 1;
    info.comp_info[2].h_samp_factor = 1;
    info.comp_info[2].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);

    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // Each jpeg_write_scanlines call advances next_scanline by one row, which ends the loop.
    while (info.next_scanline < info.image_height) {
        // Cairo keeps native-endian 0xAARRGGBB words; opaque pixels need no un-premultiplying.
        const uint32_t* source = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < width; x++) {
            // Shifting the whole 32-bit word picks the channels whatever the byte order:
            // 0xFF336699 gives 0x33, 0x66, 0x99.
            row[x * 3 + 0] = static_cast<unsigned char>(source[x] >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(source[x] >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(source[x]);
        }
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose writes out the last buffered bytes, so its result decides success.
    const bool ok = std::fclose(file) == 0;
    if (!ok) std::fprintf(stderr, "art_builder: cannot write %s\n", path);
    return ok;
}

// image_files.h: writing Cairo surfaces as the PNG and baseline JPEG files the game embeds.
#pragma once

#include <cairo.h>

// PNG, 8-bit RGBA, no time stamp: the same pixels always give the same bytes. Returns false on error.
bool write_png(cairo_surface_t* surface, const char* path);

// Baseline JPEG, quality 85, 4:2:0, three components, fixed Huffman tables: byte-identical per run.
// The surface must be opaque (CAIRO_FORMAT_RGB24 or ARGB32 with alpha 255). Returns false on error.
bool write_jpeg(cairo_surface_t* surface, const char* path);

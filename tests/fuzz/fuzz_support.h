// fuzz_support.h: helpers the fuzz targets share: a scratch file for the file readers, the input
// cut into NUL-terminated strings, and the head-less software canvas with the game's textures.
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/render.h"

namespace fuzz {

// A file in /tmp unique to this process, holding exactly the given bytes; its path lives until exit.
inline const char* write_scratch_file(const uint8_t* data, size_t size) {
    static char path[64];
    if (path[0] == '\0') std::snprintf(path, sizeof path, "/tmp/pimbo-fuzz-%d.txt", int(getpid()));
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

// The input cut at its NUL bytes into at most max_parts strings; the last part runs to the end.
inline std::vector<std::string> split_at_nul(const uint8_t* data, size_t size, size_t max_parts) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0 && parts.size() < max_parts) {
            parts.emplace_back();
            continue;
        }
        parts.back().push_back(char(data[i]));
    }
    return parts;
}

// Reads fixed-size fields from the front of the input; past the end every field is 0.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    int32_t int32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) v = v << 8 | byte();
        return int32_t(v);
    }
    const uint8_t* rest() const { return data + (pos < size ? pos : size); }
    size_t rest_size() const { return pos < size ? size - pos : 0; }
};

// The 1000 x 736 ARGB8888 canvas of the head-less runs with its software renderer and the
// resident textures, made once per process (decoding the images is slow under the sanitizers).
inline SDL_Renderer* software_canvas() {
    static SDL_Renderer* renderer = nullptr;
    if (renderer == nullptr) {
        SDL_Init(0);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr) std::abort();
        init_graphics(renderer);
    }
    return renderer;
}

}  // namespace fuzz

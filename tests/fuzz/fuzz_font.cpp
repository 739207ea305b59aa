// fuzz_font.cpp: any bytes as free text: decoding always moves forward by 1 to 3 bytes without
// stepping over the terminating NUL, and measuring and drawing in both sizes are safe.
#include <string>

#include "fuzz_support.h"
#include "text/font.h"

// Decoding the font atlases is slow under the sanitizers: done once, outside the per-input timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::software_canvas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in{data, size};
    int large = in.byte() & 1;
    int align = in.byte() % 4;  // 3 is outside the three alignments
    float scale = float(in.byte()) / 64.0f;
    std::string text(reinterpret_cast<const char*>(in.rest()), in.rest_size());

    const char* p = text.c_str();
    while (*p != '\0') {
        int consumed = 0;
        next_codepoint(p, &consumed);
        if (consumed < 1 || consumed > 3) std::abort();
        for (int i = 1; i < consumed; i++)
            if (p[i] == '\0') std::abort();
        p += consumed;
    }
    if (measure_text(text.c_str(), large) < 0) std::abort();
    draw_text(text.c_str(), large, align, rgba(255, 255, 255), 500.0f, 300.0f, scale);
    draw_text_at(text.c_str(), -50, 700, !large, align, rgba(10, 20, 30, 128));
    return 0;
}

// text_bench.cpp: the cost of drawing fixed texts from the phrase atlas on the software renderer:
// the longest sentences, in a right-to-left and a CJK language, plus a message with a number.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "gfx/render.h"
#include "text/language.h"
#include "text/messages.h"

namespace {

// The canvas another benchmark already set up, or a fresh head-less one: the phrase atlas belongs
// to the renderer it was made on, so all benchmarks must share one.
SDL_Renderer* text_canvas() {
    if (render_context() == nullptr) {
        SDL_Init(0);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
        init_graphics(SDL_CreateSoftwareRenderer(surface));
    }
    return render_context();
}

// The story line (message 3) and the victory line (message 19), each fitted into 968 pixels,
// and "Bonus: {1} points" with a number: a frame of the title screen's densest text.
void BM_DrawLongMessages(benchmark::State& state, const char* code) {
    SDL_Renderer* renderer = text_canvas();
    const int saved = get_language();
    set_language(match_language_code(code));
    draw_message(3, 500, 300, 0, 1, rgba(255, 255, 255));  // loads the language's atlas outside the timing
    SDL_RenderFlush(renderer);
    int width = 0;
    for (auto _ : state) {
        width += draw_message(3, 500, 300, 0, 1, rgba(255, 255, 255));
        width += draw_message(19, 500, 340, 0, 1, rgba(255, 240, 200));
        width += draw_message(37, 500, 380, 0, 1, rgba(255, 220, 90), format_int(12345));
        SDL_RenderFlush(renderer);  // the software renderer draws the queue here
    }
    benchmark::DoNotOptimize(width);
    set_language(saved);
}
BENCHMARK_CAPTURE(BM_DrawLongMessages, arabic_rtl, "ar")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawLongMessages, japanese_cjk, "ja")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawLongMessages, chinese_cjk, "zh")->Unit(benchmark::kMicrosecond);

}  // namespace

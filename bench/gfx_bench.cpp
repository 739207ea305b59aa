// gfx_bench.cpp: frame times of the playing and title screens on SDL's software renderer, and
// start-up. A player without a GPU gets the software renderer, so a frame must fit 1/60 s there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/screens.h"
#include "game/world.h"
#include "gfx/images.h"
#include "gfx/render.h"
#include "gfx/scene.h"
#include "gfx/title.h"

namespace {

SDL_Surface* bench_surface = nullptr;
SDL_Renderer* bench_renderer = nullptr;

// The 1000 x 736 canvas of the head-less runs, with the resident textures on it.
void ensure_canvas() {
    if (!bench_renderer) {
        SDL_Init(0);
        bench_surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
        bench_renderer = SDL_CreateSoftwareRenderer(bench_surface);
    }
    if (render_context() != bench_renderer) {
        clear_background_cache();
        init_graphics(bench_renderer);
    }
}

// A crowded moment of an orca-fjord climb level: every hazard slot, particle and pop-up busy,
// all three villains out, the hero glowing with herring power.
void set_up_busy_world() {
    level_start(10, 0);
    world.phase = PHASE_PLAYING;
    world.phase_ticks = 77;
    world.hero.x = 480;
    world.hero.y = 360;
    world.hero.ladder = -1;
    world.hero.vx = 1.5f;
    world.hero.walk_ticks = 9;
    world.hero.herring_ticks = 300;
    world.hero.facing = -1;  // mirrored copies take the software renderer's slower path
    for (int i = 0; i < MAX_HAZARDS; i++) {
        Hazard& h = world.hazards[i];
        h = Hazard{};
        h.active = 1;
        h.kind = i % 4;
        h.x = 40.0f + 37.0f * float(i);
        h.y = 100.0f + 20.0f * float(i % 24);
        h.vx = i % 2 ? 1.8f : -1.8f;
        h.angle = 13.0f * float(i);
        h.hang_ticks = h.kind == HAZARD_ICICLE ? 20 : 0;
    }
    for (int i = 0; i < MAX_PARTICLES; i++) {
        Particle& p = world.particles[i];
        p.x = float(100 + (i * 37) % 760);
        p.y = float(80 + (i * 53) % 500);
        p.life = float(10 + i % 30);
        p.life_max = 40.0f;
        p.kind = i % 3;
    }
    for (int i = 0; i < MAX_POPUPS; i++) {
        world.popups[i] = ScorePopup{float(80 + 85 * i), float(150 + 30 * i), 30 + i * 4, 100 * (i + 1)};
    }
    for (int s = 0; s < VILLAIN_SLOTS; s++) {
        Villain& v = world.villains[s];
        v.active = 1;
        v.type = s == 0 ? VILLAIN_ORCA : VILLAIN_BEAR;
        v.x = 150.0f + 300.0f * float(s);
        v.y = 184.0f + 160.0f * float(s);
        v.dir = s % 2 ? 1 : -1;
        v.stun_ticks = 0;
    }
}

void BM_PlayingScreenBusy(benchmark::State& state) {
    ensure_canvas();
    set_up_busy_world();
    paused = 0;
    for (auto _ : state) {
        draw_playing_screen();
        SDL_RenderFlush(bench_renderer);  // the software renderer draws the queue here
        world.phase_ticks++;
    }
}
BENCHMARK(BM_PlayingScreenBusy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TitleScreenCrossFade(benchmark::State& state) {
    ensure_canvas();
    int t = 421;
    for (auto _ : state) {
        ui_ticks = t;  // stays inside the fade of the first slide
        draw_title_screen();
        SDL_RenderFlush(bench_renderer);
        advance_title_roll();
        t = t < 479 ? t + 1 : 421;
    }
}
BENCHMARK(BM_TitleScreenCrossFade)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// All six resident textures created on a fresh renderer: the PNG decodes dominate.
void BM_StartUp(benchmark::State& state) {
    ensure_canvas();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        init_graphics(renderer);
        state.PauseTiming();
        clear_background_cache();
        SDL_DestroyRenderer(renderer);
        state.ResumeTiming();
    }
    SDL_FreeSurface(surface);
    ensure_canvas();
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

// game_bench.cpp: the cost of one game_step on the busiest levels, with hazards in play.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "game/world.h"

namespace {

// Plays `level` with an idle, invulnerable hero (so the level never ends) after a warm-up that fills
// the screen with hazards; the state is restored every 2000 ticks so each run sees the same mix.
void game_step_on_level(benchmark::State& state, int level) {
    const int saved_stderr = dup(2);  // the invulnerable mode reports on stderr
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 2);

    const TickInput idle{};
    level_start(level, 0);
    world.invulnerable = 1;
    for (int t = 0; t < 1500; t++) game_step(&idle);
    static World snapshot;
    std::memcpy(&snapshot, &world, sizeof world);

    int active = 0;
    int ticks = 0;
    for (auto _ : state) {
        game_step(&idle);
        if (++ticks == 2000) {
            ticks = 0;
            std::memcpy(&world, &snapshot, sizeof world);
        }
    }
    for (const Hazard& h : world.hazards) active += h.active;
    state.counters["hazards"] = active;

    world.invulnerable = 0;
    if (saved_stderr >= 0) {
        dup2(saved_stderr, 2);
        close(saved_stderr);
    }
    if (null_fd >= 0) close(null_fd);
}

}  // namespace

BENCHMARK_CAPTURE(game_step_on_level, climb_world2_level13, 12);
BENCHMARK_CAPTURE(game_step_on_level, hearts_orca_level12, 11);
BENCHMARK_CAPTURE(game_step_on_level, hearts_orca_level14, 13);

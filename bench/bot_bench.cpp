// bot_bench.cpp: the cost of the autopilot's decision, on a climb and a hearts level in full play.
#include <benchmark/benchmark.h>

#include "bot/bot.h"

namespace {

bool on_the_ground_in_play() {
    return world.phase == PHASE_PLAYING && world.hero.airborne == 0 && world.hero.ladder < 0;
}

// Plays the bot from start_level for at least warmup ticks, so that hazards, villains and gifts
// are about, and on until the hero stands on the ground in play: the rules with the most to read.
void play_bot(int start_level, int warmup) {
    bot_state = BotState{};
    level_start(start_level, 0);
    const int give_up = warmup + 5000;  // a won or lost game never returns to play
    for (int i = 0; i < warmup || (i < give_up && warmup > 0 && !on_the_ground_in_play()); i++) {
        TickInput in{};
        bot_step(&in);
        game_step(&in);
    }
}

void BM_BotStep(benchmark::State& state) {
    play_bot(int(state.range(0)), 900);
    const float hero_x = world.hero.x;
    const BotState bot_snapshot = bot_state;
    for (auto _ : state) {
        // The bot writes only these two: undo a ladder snap so every decision sees the same scene.
        world.hero.x = hero_x;
        bot_state = bot_snapshot;
        TickInput in{};
        bot_step(&in);
        benchmark::DoNotOptimize(in);
    }
}
// level indices: 0 a climb level, 1 a hearts level, 10 a climb level with icicles and orcas
BENCHMARK(BM_BotStep)->Arg(0)->Arg(1)->Arg(10);

// One tick of a bot game: the decision and the game step it drives.
void BM_BotTick(benchmark::State& state) {
    play_bot(int(state.range(0)), 0);
    for (auto _ : state) {
        TickInput in{};
        bot_step(&in);
        game_step(&in);
        benchmark::DoNotOptimize(world.hero.x);
        if (world.phase == PHASE_GAME_OVER || world.phase == PHASE_GAME_WON) {
            state.PauseTiming();
            play_bot(int(state.range(0)), 0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BotTick)->Arg(0)->Arg(1);

}  // namespace

// sound_bench.cpp: the synthesiser's cost: one second of audio with every voice busy.
//
// Goal: 48000 samples with four music channels and six effect slots sounding in under 2 ms on one
// core (a Release build), so the audio thread spends well under 1 % of its time rendering.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "sound/sound.h"

namespace {

int16_t second_of_audio[SAMPLE_RATE];

void BM_SynthRenderAllVoicesBusy(benchmark::State& state) {
    play_music(MUSIC_TITLE);
    for (auto _ : state) {
        // The life-lost effect lasts 2 s, so six of them keep every slot busy for the whole second.
        for (int k = 0; k < 6; k++) play_effect(SFX_LIFE_LOST);
        synth_render(second_of_audio, SAMPLE_RATE);
        benchmark::DoNotOptimize(second_of_audio);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SAMPLE_RATE);
    play_music(MUSIC_OFF);
}
BENCHMARK(BM_SynthRenderAllVoicesBusy)->Unit(benchmark::kMillisecond);

// The held notes of the victory piece carry vibrato: one sinf and one exp2f per sample.
void BM_SynthRenderVictoryMusic(benchmark::State& state) {
    play_music(MUSIC_VICTORY);
    for (auto _ : state) {
        synth_render(second_of_audio, SAMPLE_RATE);
        benchmark::DoNotOptimize(second_of_audio);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SAMPLE_RATE);
    play_music(MUSIC_OFF);
}
BENCHMARK(BM_SynthRenderVictoryMusic)->Unit(benchmark::kMillisecond);

}  // namespace

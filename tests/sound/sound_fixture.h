// sound_fixture.h: a clean synthesiser per test; helpers that render and build hand-made pieces.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sound/synth.h"

class SynthTest : public ::testing::Test {
protected:
    void SetUp() override { synth_reset(); }
    void TearDown() override { synth_reset(); }

    static std::vector<int16_t> render(int count) {
        std::vector<int16_t> out((size_t)count);
        synth_render(out.data(), count);
        return out;
    }

    // A piece that plays `notes` on channel 0 only; the other channels have empty strings.
    static MusicPiece solo(int tempo, int32_t waveform, const char* notes, float volume = 0.5f) {
        MusicPiece piece{};
        piece.tempo = tempo;
        piece.channels[0] = {waveform, 0.5f, volume, notes};
        for (int i = 1; i < MUSIC_CHANNELS; i++) piece.channels[i] = {WAVE_PULSE, 0.5f, 0.5f, ""};
        return piece;
    }
};

// The frequency of a note n semitones above a4, as the note reader computes it.
inline double pitch(int n) { return 440.0 * exp2((double)n / 12.0); }

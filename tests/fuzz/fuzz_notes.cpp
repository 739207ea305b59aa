// fuzz_notes.cpp: any note strings on the four music channels of a hand-made piece, rendered for a
// quarter of a second. The reader must neither overrun a string nor spin when a string holds
// nothing playable; every sample stays within full scale.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "sound/synth.h"

namespace {

const int RENDER_SAMPLES = SAMPLE_RATE / 4;
int16_t samples[RENDER_SAMPLES];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in{data, size};
    MusicPiece piece{};
    piece.tempo = 40 + in.byte() * 2;  // 40 .. 550 beats per minute
    int32_t waveforms[MUSIC_CHANNELS];
    for (int32_t& w : waveforms) w = in.byte() % 5;  // 4 is outside the table: sounds as a saw
    std::vector<std::string> notes = fuzz::split_at_nul(in.rest(), in.rest_size(), MUSIC_CHANNELS);
    notes.resize(MUSIC_CHANNELS);
    for (int c = 0; c < MUSIC_CHANNELS; c++)
        piece.channels[c] = ChannelDef{waveforms[c], 0.25f + 0.125f * float(c), 0.3f, notes[size_t(c)].c_str()};

    synth_reset();
    synth_play_custom(piece);
    synth_render(samples, RENDER_SAMPLES);
    for (int16_t s : samples)
        if (s > 30000 || s < -30000) std::abort();
    play_music(MUSIC_OFF);
    return 0;
}

// synth.cpp: the software synthesiser: oscillators, the music sequencer, effect slots, the mixer
// and the SDL audio device.
//
// Precision is part of the sound: the oscillator follows fixed single- and double-precision steps
// (and the build forbids fused multiply-add) so that every machine renders the same samples.
#include "sound/synth.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct Synth {
    int32_t current_piece = MUSIC_OFF;  // MusicId, MUSIC_CUSTOM in tests, or MUSIC_OFF
    const MusicPiece* piece = nullptr;  // the data of current_piece
    double samples_per_unit = 0;        // samples in a sixteenth note of the current piece
    float music_volume = 0.8f;          // gains 0..1
    float effect_volume = 1.0f;
    MusicChannel channels[MUSIC_CHANNELS] = {};
    EffectSlot slots[EFFECT_SLOTS] = {};
    SDL_AudioDeviceID device = 0;  // 0 while no device is open
};

Synth synth;

// Holds SDL's audio-device lock for the life of a control operation, so that the audio thread
// never renders a half-loaded voice. Without a device there is no other thread and no lock.
class DeviceLock {
public:
    DeviceLock() : device_(synth.device) {
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// ---- Oscillator ---------------------------------------------------------------------------------

// The oscillator, inlined into the render loop: ten voices a sample, 48000 samples a second.
[[gnu::always_inline]] inline float next_sample(Voice& voice) {
    if (voice.active == 0) return 0.0f;
    if (voice.position >= voice.length) {
        voice.active = 0;
        return 0.0f;
    }
    const float t = (float)voice.position / (float)voice.length;
    // A steady tone skips the glide: freq_start + t x 0 is freq_start exactly.
    float f = voice.freq_start == voice.freq_end
                  ? (float)voice.freq_start
                  : (float)(voice.freq_start + (double)t * (voice.freq_end - voice.freq_start));
    if (voice.vibrato != 0.0f) {
        // 5.5 Hz, starting from phase 0 with every note
        const float angle = 2.0f * (float)voice.position * 3.14159f * 5.5f / 48000.0f;
        f = f * exp2f(sinf(angle) * voice.vibrato / 12.0f);
    }
    float a = voice.amp_start + t * (voice.amp_end - voice.amp_start);
    if (voice.position < ATTACK_SAMPLES) a = a * (float)voice.position / 96.0f;
    const int32_t remaining = voice.length - voice.position;
    if (remaining < RELEASE_SAMPLES) a = a * (float)remaining / 240.0f;
    voice.position++;

    float v;
    if (voice.waveform == WAVE_NOISE) {
        // The frequency sets how many samples each random value is held; the phase is unused.
        voice.noise_hold++;
        if (voice.noise_hold >= (int32_t)(48000.0f / (f + 1.0f))) {
            voice.noise_hold = 0;
            voice.noise_seed = voice.noise_seed * 1103515245u + 12345u;
            voice.noise_value = (float)((voice.noise_seed >> 16) & 0x7FFFu) / 16384.0f - 1.0f;
        }
        v = voice.noise_value;
    } else {
        voice.phase = voice.phase + (double)(f / 48000.0f);
        // Within [0, 1) floor is 0 and the subtraction changes nothing.
        if (voice.phase >= 1.0 || voice.phase < 0.0) voice.phase = voice.phase - floor(voice.phase);
        const float x = (float)voice.phase;
        switch (voice.waveform) {
        case WAVE_PULSE: v = x < voice.duty ? 1.0f : -1.0f; break;
        case WAVE_TRIANGLE: v = x < 0.5f ? 4.0f * x - 1.0f : 3.0f - 4.0f * x; break;
        default: v = 2.0f * x - 1.0f; break;  // WAVE_SAW and any unknown value
        }
    }
    return a * v;
}

// ---- Note reader ------------------------------------------------------------------------------

// A drum hit: how long it rings, how loud against the channel volume, and its noise sweep. The
// noise frequency sets how many samples each random value is held.
struct DrumDef {
    int32_t length;  // samples
    float amplitude_factor;
    double freq_start, freq_end;  // Hz
};
// columns: length, amplitude factor, start Hz, end Hz
const DrumDef KICK = {5760, 1.6f, 220, 40};     // 120 ms
const DrumDef SNARE = {4800, 1.1f, 3000, 1500};  // 100 ms
const DrumDef HI_HAT = {1680, 0.45f, 9000, 9000};  // 35 ms

// Semitones above c of the letters a .. g.
const int SEMITONE_OF_LETTER[7] = {9, 11, 0, 2, 4, 5, 7};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Samples of a note of `units` sixteenths, truncated. Kept within 0 .. 2^30 so that no byte string
// can overflow the conversion; a note of 0 or fewer units is passed over at the next sample either
// way.
int32_t note_samples(long units) {
    const double samples = (double)units * synth.samples_per_unit;
    if (!(samples > 0.0)) return 0;
    if (samples > (double)SILENT_FOR_GOOD) return SILENT_FOR_GOOD;
    return (int32_t)samples;
}

void start_drum(Voice& voice, char first, float volume) {
    const DrumDef& drum = first == 'k' ? KICK : first == 's' ? SNARE : HI_HAT;
    voice.active = 1;
    voice.waveform = WAVE_NOISE;
    voice.length = drum.length;  // the token's duration still decides when the next one is read
    voice.amp_start = drum.amplitude_factor * volume;
    voice.amp_end = 0.0f;
    voice.freq_start = drum.freq_start;
    voice.freq_end = drum.freq_end;
}

// Frequency in Hz of a note name such as "a4", "c#5", "bb4" or "B3"; false when the name does
// not start with a letter a .. g (the token is then skipped).
bool note_frequency(const char* name, double& frequency) {
    char letter = name[0];
    if (letter >= 'A' && letter <= 'G') letter = (char)(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'g') return false;
    int semitone = SEMITONE_OF_LETTER[letter - 'a'];
    const char* octave_text = name + 1;
    if (name[1] == '#') {
        semitone += 1;
        octave_text = name + 2;
    } else if (name[1] == 'b' && is_digit(name[2])) {  // "bb4" is b flat; a lone "b" is no flat
        semitone -= 1;
        octave_text = name + 2;
    }
    long octave = strtol(octave_text, nullptr, 10);
    // Octaves beyond +-20 are far outside hearing. The bound keeps the frequency finite in single
    // precision: from octave 124 up it would overflow to infinity and turn the phase into NaN.
    if (octave > 20) octave = 20;
    if (octave < -20) octave = -20;
    const int n = semitone + 12 * (int)octave - 57;  // semitones above a4
    frequency = 440.0 * exp2((double)n / 12.0);
    return true;
}

void start_tone(Voice& voice, double frequency, long units, const ChannelDef& def) {
    voice.active = 1;
    voice.waveform = def.waveform;
    voice.freq_start = frequency;
    voice.freq_end = frequency;
    voice.duty = def.duty;
    voice.amp_start = def.volume;
    voice.amp_end = def.volume * 0.55f;
    voice.vibrato = units >= 6 ? 0.12f : 0.0f;  // only held notes waver
}

// Reads the channel's next note, rest or drum hit and sets samples_left and the voice. A channel
// loops its string on its own. A string with nothing to play (empty, only spaces, or on a tonal
// channel no token starting with r or a .. g) silences the channel for good rather than spin.
void read_note(MusicChannel& channel, const ChannelDef& def) {
    const char* start = def.notes != nullptr ? def.notes : "";
    int wraps = 0;
    for (;;) {
        while (*channel.cursor == ' ') channel.cursor++;
        if (*channel.cursor == '\0') {
            channel.cursor = start;
            wraps++;
            // Two wraps in one read mean a whole pass found nothing to play.
            if (*start == '\0' || wraps == 2) {
                channel.samples_left = SILENT_FOR_GOOD;
                return;
            }
            continue;
        }

        // A token longer than TOKEN_CHARS is cut; its remainder is read as the next token.
        char token[TOKEN_CHARS + 1];
        int len = 0;
        while (len < TOKEN_CHARS && channel.cursor[len] != ' ' && channel.cursor[len] != '\0') {
            token[len] = channel.cursor[len];
            len++;
        }
        token[len] = '\0';
        channel.cursor += len;

        long units = 1;
        if (char* slash = strchr(token, '/')) {
            units = strtol(slash + 1, nullptr, 10);
            *slash = '\0';  // the slash ends the note name
        }
        channel.samples_left = note_samples(units);
        channel.voice.length = channel.samples_left;
        channel.voice.position = 0;

        if (token[0] == 'r') {
            channel.voice.active = 0;
            return;
        }
        if (def.waveform == WAVE_NOISE) {
            start_drum(channel.voice, token[0], def.volume);
            return;
        }
        double frequency = 0;
        if (note_frequency(token, frequency)) {
            start_tone(channel.voice, frequency, units, def);
            return;
        }
        // Not a note: skipped without using up time; the next token sets samples_left anew.
    }
}

// ---- Effects ----------------------------------------------------------------------------------

void load_effect_step(EffectSlot& slot) {
    const EffectStep& step = slot.effect->steps[slot.step];
    Voice& voice = slot.voice;
    voice.active = 1;
    voice.waveform = step.waveform;
    voice.freq_start = step.freq_start;
    voice.freq_end = step.freq_end;
    voice.duty = step.duty;
    voice.amp_start = step.amplitude;
    voice.amp_end = step.amplitude * 0.7f;
    voice.length = (int32_t)(step.duration * 48000.0f / 1000.0f);  // ms to samples
    voice.position = 0;
    voice.vibrato = 0.0f;
    slot.samples_left = voice.length;
    // The phase and the noise state carry over from whatever the slot played before.
}

// The slot for a new effect: the first free one, else the one closest to the end of its step.
int choose_slot() {
    int best = 0;
    for (int k = 0; k < EFFECT_SLOTS; k++) {
        if (synth.slots[k].effect == nullptr) return k;
        if (synth.slots[k].samples_left < synth.slots[best].samples_left) best = k;
    }
    return best;
}

// Plays one sample of the slot's effect; the next step begins with the following output sample.
float effect_sample(EffectSlot& slot) {
    const float sample = next_sample(slot.voice);
    slot.samples_left--;
    if (slot.samples_left > 0) return sample;
    slot.step++;
    if (slot.step >= slot.effect->step_count || slot.step >= EFFECT_STEPS) {
        slot.effect = nullptr;
    } else {
        load_effect_step(slot);
    }
    return sample;
}

// ---- Music ------------------------------------------------------------------------------------

// Starts a piece from its top; the first note of every channel is read with the next sample.
void start_piece(int32_t id, const MusicPiece& piece) {
    synth.current_piece = id;
    synth.piece = &piece;
    // 2880000 = 48000 samples x 60 s; a unit is a quarter of a beat
    synth.samples_per_unit = 2880000.0 / piece.tempo * 0.25;
    for (int i = 0; i < MUSIC_CHANNELS; i++) {
        MusicChannel& channel = synth.channels[i];
        channel = MusicChannel{};
        const char* notes = piece.channels[i].notes;
        channel.cursor = notes != nullptr ? notes : "";
        channel.voice.noise_seed = 12345u + (uint32_t)i;
    }
}

// One sample of a channel: a new note sounds at once, since it is read before its sample.
float music_sample(MusicChannel& channel, const ChannelDef& def) {
    channel.samples_left--;
    if (channel.samples_left <= 0) read_note(channel, def);
    return next_sample(channel.voice);
}

}  // namespace

// ---- Engine -----------------------------------------------------------------------------------

float voice_next_sample(Voice& voice) { return next_sample(voice); }

int16_t mix_sample(float music, float effects) {
    float s = (music * synth.music_volume) * 0.6f + (effects * synth.effect_volume) * 0.7f;
    if (s > 1.0f) s = 1.0f;
    if (s < -1.0f) s = -1.0f;
    return (int16_t)(s * 30000.0f);  // full scale +-30000, truncated toward zero
}

void synth_render(int16_t* out, int count) {
    for (int n = 0; n < count; n++) {
        float m = 0.0f;
        if (synth.current_piece >= 0) {
            for (int i = 0; i < MUSIC_CHANNELS; i++) {
                m += music_sample(synth.channels[i], synth.piece->channels[i]);
            }
        }
        float e = 0.0f;
        for (int k = 0; k < EFFECT_SLOTS; k++) {
            if (synth.slots[k].effect != nullptr) e += effect_sample(synth.slots[k]);
        }
        out[n] = mix_sample(m, e);
    }
}

void audio_callback(void* /*userdata*/, uint8_t* stream, int len) {
    // SDL holds the device lock while this runs; mono, so one sample per two bytes.
    synth_render(reinterpret_cast<int16_t*>(stream), len / 2);
}

void audio_open() {
    if (synth.device != 0) return;  // one device for the whole run
    SDL_AudioSpec desired;
    SDL_zero(desired);
    desired.freq = SAMPLE_RATE;
    desired.format = AUDIO_S16SYS;
    desired.channels = 1;
    desired.samples = 1024;  // about 21.3 ms a buffer
    desired.callback = audio_callback;
    desired.userdata = nullptr;
    SDL_AudioSpec obtained;  // never read: with no changes allowed SDL converts for us
    synth.device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    // A device that cannot be opened leaves the game silent and running.
    if (synth.device != 0) SDL_PauseAudioDevice(synth.device, 0);
}

void play_effect(int id) {
    if ((unsigned)id >= (unsigned)SOUND_COUNT) return;  // before any lock
    DeviceLock lock;
    EffectSlot& slot = synth.slots[choose_slot()];
    slot.effect = &EFFECT_DEFS[id];
    slot.step = 0;
    load_effect_step(slot);
}

void play_music(int piece) {
    DeviceLock lock;
    if ((unsigned)piece >= (unsigned)MUSIC_COUNT) {
        synth.current_piece = MUSIC_OFF;  // the channels keep their state, unrendered
        return;
    }
    if (piece == synth.current_piece) return;  // keeps playing where it is
    start_piece(piece, MUSIC_PIECES[piece]);
}

void set_volumes(int music_percent, int effect_percent) {
    DeviceLock lock;
    synth.music_volume = (float)music_percent / 100.0f;
    synth.effect_volume = (float)effect_percent / 100.0f;
}

int current_music() {
    DeviceLock lock;
    return synth.current_piece;
}

int effect_in_slot(int slot) {
    if ((unsigned)slot >= (unsigned)EFFECT_SLOTS) return -1;
    DeviceLock lock;
    const EffectDef* effect = synth.slots[slot].effect;
    return effect != nullptr ? (int)(effect - EFFECT_DEFS) : -1;
}

// ---- Test entries -----------------------------------------------------------------------------

void synth_play_custom(const MusicPiece& piece) {
    DeviceLock lock;
    start_piece(MUSIC_CUSTOM, piece);
}

void synth_reset() {
    DeviceLock lock;
    synth = Synth{};
}

const MusicChannel& synth_channel(int channel) { return synth.channels[channel]; }
const EffectSlot& synth_slot(int slot) { return synth.slots[slot]; }
double synth_samples_per_unit() { return synth.samples_per_unit; }
uint32_t synth_audio_device() { return synth.device; }

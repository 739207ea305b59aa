// Temporary stand-ins until the synthesiser lands; delete when the real definitions exist.
#include "sound/sound.h"
int32_t music_enabled = 1;
static int playing = MUSIC_OFF;
int music_for_world(int world) { return world == 3 ? 3 : world % 3 + 1; }
void audio_open() {}
void synth_render(int16_t* out, int count) { for (int i = 0; i < count; i++) out[i] = 0; }
void play_effect(int) {}
void play_music(int piece) { playing = (unsigned)piece <= 4 ? piece : MUSIC_OFF; }
void set_volumes(int, int) {}
int current_music() { return playing; }
int effect_in_slot(int) { return -1; }

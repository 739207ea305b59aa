// testrun.h: the head-less modes: the scripted or autopilot test run, the sound test and the
// export of two title-screen pictures.
#pragma once

#include <cstdint>

#include "game/world.h"

int run_test();                                // uses launch_options and bot_enabled
int run_sound_test(const char* file_name);     // JULEN_LYDPROEVE
int export_title_images(const char* path);     // --titelbillede

// Audio of the test run is captured while fewer than this many samples are held, 800 a tick:
// the sound of the first 7200 ticks (two minutes at 48000 Hz).
inline constexpr int AUDIO_CAPTURE_LIMIT = 5759200;
inline constexpr int OUTPUT_PATH_BYTES = 600;  // room for every path the head-less modes write

// Period of the periodic frame dumps from FESTER_HVER; -1 until read at the first tick.
extern int32_t dump_every;

// The test run's own TickInput: the direction bits of held, and a jump whenever any bit went from
// 0 to 1 since prev_held (a direction bit included, unlike normal play).
TickInput test_tick_input(int32_t held, int32_t prev_held);

// Whether the frame of tick (after its game step) is written: a script request, the last tick, or
// every dump_every-th tick while a level is celebrated, the game is won or ALLE_BILLEDER is set.
bool frame_dump_due(int tick, int test_ticks, int phase);

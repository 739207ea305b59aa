// input.h: the input bit set, the per-tick record and the fixed-tick scheduler of the frame loop.
//
// The scheduler is free of SDL: the frame loop hands it key events, the controller's bits and the
// elapsed time, and it hands back the ticks to run, so tests can drive it tick by tick.
#pragma once

#include <cstdint>

#include "game/world.h"

using InputBits = uint8_t;
inline constexpr InputBits INPUT_RIGHT = 0x01;
inline constexpr InputBits INPUT_LEFT = 0x02;
inline constexpr InputBits INPUT_UP = 0x04;
inline constexpr InputBits INPUT_DOWN = 0x08;
inline constexpr InputBits INPUT_JUMP_ALT = 0x10;
inline constexpr InputBits INPUT_JUMP = 0x20;

inline constexpr int STICK_THRESHOLD = 16000;       // an axis counts beyond it: 16001 or -16001
inline constexpr double TICK_SECONDS = 1.0 / 60.0;
inline constexpr double MAX_BACKLOG_SECONDS = 0.25; // at most 15 ticks in one frame

// The InputBits of an SDL keycode, 0 for keys that are not mapped.
InputBits input_bit_for_key(int32_t keycode);

// The record handed to game_step: masked direction bits and the jump edge (a jump bit newly
// pressed, or the tick's confirm press).
TickInput make_tick_input(InputBits tick_bits, InputBits prev_tick_bits, bool confirm);

struct InputState {
    InputBits held_keys = 0;
    InputBits pressed_latch = 0;   // pressed since the last frame that ran a tick
    InputBits tick_bits = 0;       // input of the most recent tick
    InputBits prev_tick_bits = 0;  // input of the tick before
    double accumulator = 0.0;      // simulated time still owed, seconds
};

// Key mapping: a key-up clears its bit, a key-down sets it, and a fresh key-down also latches it.
void input_key_event(InputState* s, int32_t keycode, bool down, bool repeat);

// Adds elapsed seconds (capped at the backlog) and returns how many ticks are due now.
int input_ticks_due(InputState* s, double elapsed_seconds);

// The bits of tick number i (0-based) of this frame: the first tick gets the latched presses.
// Advances tick_bits/prev_tick_bits and the accumulator. Call input_frame_done after the last tick.
void input_begin_tick(InputState* s, int i, InputBits frame_bits);
void input_frame_done(InputState* s);

// input.cpp: keys to input bits, the per-tick record and the fixed 1/60 s tick scheduler.
#include "app/input.h"

#include <SDL_keycode.h>

namespace {

// One key's bit; several keys map to the same bit, e.g. d and the right arrow both give
// INPUT_RIGHT.
struct KeyBinding {
    int32_t keycode;
    InputBits bit;
};

// keycode        bit
const KeyBinding KEY_BINDINGS[] = {
    {SDLK_d,      INPUT_RIGHT},
    {SDLK_RIGHT,  INPUT_RIGHT},
    {SDLK_a,      INPUT_LEFT},
    {SDLK_LEFT,   INPUT_LEFT},
    {SDLK_w,      INPUT_UP},
    {SDLK_UP,     INPUT_UP},
    {SDLK_s,      INPUT_DOWN},
    {SDLK_DOWN,   INPUT_DOWN},
    {SDLK_k,      INPUT_JUMP_ALT},
    {SDLK_z,      INPUT_JUMP_ALT},
    {SDLK_LSHIFT, INPUT_JUMP_ALT},
    {SDLK_j,      INPUT_JUMP},
    {SDLK_x,      INPUT_JUMP},
    {SDLK_SPACE,  INPUT_JUMP},
    {SDLK_LCTRL,  INPUT_JUMP},
};

}  // namespace

InputBits input_bit_for_key(int32_t keycode) {
    // Linear search through the table; the first match wins.
    for (const KeyBinding& binding : KEY_BINDINGS)
        if (binding.keycode == keycode) return binding.bit;
    return 0;
}

TickInput make_tick_input(InputBits tick_bits, InputBits prev_tick_bits, bool confirm) {
    TickInput in;
    in.left = tick_bits & INPUT_LEFT;
    in.right = tick_bits & INPUT_RIGHT;
    in.up = tick_bits & INPUT_UP;
    in.down = tick_bits & INPUT_DOWN;
    // An edge: the bit must be set this tick and clear in the previous one. JUMP held over two
    // ticks jumps once; JUMP_ALT newly pressed while JUMP is held still jumps.
    bool jump_pressed = (tick_bits & ~prev_tick_bits & (INPUT_JUMP | INPUT_JUMP_ALT)) != 0;
    in.jump = jump_pressed || confirm ? 1 : 0;
    return in;
}

void input_key_event(InputState* s, int32_t keycode, bool down, bool repeat) {
    InputBits bit = input_bit_for_key(keycode);
    if (bit == 0) return;
    if (!down) {
        s->held_keys &= static_cast<InputBits>(~bit);
        return;
    }
    s->held_keys |= bit;
    // The latch keeps a press that is released before the next tick, so a quick tap is not lost.
    if (!repeat) s->pressed_latch |= bit;
}

int input_ticks_due(InputState* s, double elapsed_seconds) {
    s->accumulator += elapsed_seconds;
    if (s->accumulator > MAX_BACKLOG_SECONDS) s->accumulator = MAX_BACKLOG_SECONDS;
    // Count without consuming: the ticks themselves take their 1/60 s off the accumulator.
    int due = 0;
    // Counts on a copy: accumulator 0.04 gives 2, and each input_begin_tick then subtracts its
    // 1/60 s.
    for (double owed = s->accumulator; owed >= TICK_SECONDS; owed -= TICK_SECONDS) due++;
    return due;
}

void input_begin_tick(InputState* s, int i, InputBits frame_bits) {
    s->prev_tick_bits = s->tick_bits;
    // Only the frame's first tick sees the latched presses; later ticks see just what is held.
    s->tick_bits = i == 0 ? static_cast<InputBits>(s->pressed_latch | frame_bits) : frame_bits;
    s->accumulator -= TICK_SECONDS;
}

void input_frame_done(InputState* s) { s->pressed_latch = 0; }

// The input mapping and the fixed-tick scheduler, driven frame by frame without SDL.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <vector>

#include "app/input.h"

namespace {

// One frame is about 6.9 ms, less than one 1/60 s tick (about 16.7 ms), so a single frame runs no
// tick.
constexpr double FRAME = 1.0 / 144.0;  // a fast display: most frames run no tick

// Runs one frame: returns the TickInputs of the ticks it ran; confirm goes with the first tick only.
std::vector<TickInput> run_frame(InputState* s, double elapsed, InputBits frame_bits, bool confirm = false) {
    // This mirrors a game loop. It asks how many ticks the elapsed time covers, begins each tick
    // with its index and the frame's held keys, and builds each TickInput from this tick's and the
    // previous tick's bits.
    std::vector<TickInput> ticks;
    int due = input_ticks_due(s, elapsed);
    for (int i = 0; i < due; i++) {
        input_begin_tick(s, i, frame_bits);
        ticks.push_back(make_tick_input(s->tick_bits, s->prev_tick_bits, i == 0 && confirm));
    }
    // input_frame_done runs only after a frame that ran ticks, so a tickless frame leaves
    // everything pending for the next one.
    if (due > 0) input_frame_done(s);
    return ticks;
}

// Left-side Ctrl and Shift map to jumps. The right-side ones and unmapped keys give 0.
TEST(InputMapping, KeycodesNotScancodes) {
    EXPECT_EQ(input_bit_for_key(SDLK_SPACE), INPUT_JUMP);
    EXPECT_EQ(input_bit_for_key(SDLK_LCTRL), INPUT_JUMP);
    EXPECT_EQ(input_bit_for_key(SDLK_LSHIFT), INPUT_JUMP_ALT);
    EXPECT_EQ(input_bit_for_key(SDLK_k), INPUT_JUMP_ALT);
    EXPECT_EQ(input_bit_for_key(SDLK_a), INPUT_LEFT);
    EXPECT_EQ(input_bit_for_key(SDLK_UP), INPUT_UP);
    EXPECT_EQ(input_bit_for_key(SDLK_RSHIFT), 0);
    EXPECT_EQ(input_bit_for_key(SDLK_RCTRL), 0);
    EXPECT_EQ(input_bit_for_key(SDLK_q), 0);
}

// Direction fields keep their raw bit values (right 1, left 2, up 4, down 8), not 0 or 1. Each
// jump bit is edged separately: JUMP held in both ticks gives 0, while JUMP_ALT newly pressed
// beside it gives 1. Confirm alone forces a jump.
TEST(TickInputRecord, DirectionsKeepTheirBitsAndJumpIsAnEdge) {
    TickInput in = make_tick_input(INPUT_LEFT | INPUT_UP | INPUT_DOWN | INPUT_RIGHT, 0, false);
    EXPECT_EQ(in.left, 2);
    EXPECT_EQ(in.right, 1);
    EXPECT_EQ(in.up, 4);
    EXPECT_EQ(in.down, 8);
    EXPECT_EQ(in.jump, 0);  // a direction bit going down is no jump in play
    EXPECT_EQ(make_tick_input(INPUT_JUMP_ALT, 0, false).jump, 1);
    EXPECT_EQ(make_tick_input(INPUT_JUMP, INPUT_JUMP, false).jump, 0);
    EXPECT_EQ(make_tick_input(INPUT_JUMP | INPUT_JUMP_ALT, INPUT_JUMP, false).jump, 1);
    EXPECT_EQ(make_tick_input(0, 0, true).jump, 1);
}

// The first frame runs no tick, but the press stays latched. After the second frame the total is
// 3/144 s, about 20.8 ms, which covers one tick; that tick jumps even though the key is already
// up. The next tick finds the latch used.
TEST(Scheduler, KeyTappedBetweenTicksStillJumpsOnce) {
    InputState s;
    input_key_event(&s, SDLK_SPACE, true, false);
    input_key_event(&s, SDLK_SPACE, false, false);
    EXPECT_TRUE(run_frame(&s, FRAME, s.held_keys).empty());  // no tick due yet: the press is kept
    std::vector<TickInput> ticks = run_frame(&s, FRAME * 2, s.held_keys);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].jump, 1);
    ticks = run_frame(&s, 1.0 / 60.0, s.held_keys);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].jump, 0);
}

// Auto-repeat presses (last argument true) do not latch again: 30 ticks of a held key give one
// jump.
TEST(Scheduler, HeldJumpJumpsOnceAndRepeatsDoNotLatch) {
    InputState s;
    input_key_event(&s, SDLK_x, true, false);
    int jumps = 0;
    for (int frame = 0; frame < 30; frame++) {
        input_key_event(&s, SDLK_x, true, true);  // auto-repeat
        for (const TickInput& t : run_frame(&s, 1.0 / 60.0, s.held_keys)) jumps += t.jump;
    }
    EXPECT_EQ(jumps, 1);
}

// The extra 1e-9 makes sure rounding still gives two whole ticks. The tapped press reaches only
// the first tick.
TEST(Scheduler, ConfirmAndLatchGoWithTheFirstTickOnly) {
    InputState s;
    input_key_event(&s, SDLK_j, true, false);
    input_key_event(&s, SDLK_j, false, false);
    std::vector<TickInput> ticks = run_frame(&s, 2.0 / 60.0 + 1e-9, s.held_keys, true);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].jump, 1);
    EXPECT_EQ(ticks[1].jump, 0);
}

// A confirm given in a frame without ticks is not carried into the next frame's tick.
TEST(Scheduler, ConfirmInAFrameWithoutTicksIsDropped) {
    InputState s;
    EXPECT_TRUE(run_frame(&s, FRAME, 0, true).empty());
    std::vector<TickInput> ticks = run_frame(&s, FRAME * 2, 0, false);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].jump, 0);
}

// Two seconds would be 120 ticks, but only 15 run, and the rest is not owed: the zero-length frame
// after it runs none.
TEST(Scheduler, StallOfTwoSecondsRunsExactlyFifteenTicks) {
    InputState s;
    EXPECT_EQ(run_frame(&s, 2.0, 0).size(), 15u);
    EXPECT_EQ(run_frame(&s, 0.0, 0).size(), 0u);
}

// Over 10 seconds at each rate the tick count stays within 1 of 600. For example, at 30 Hz each
// frame runs two ticks, and at 240 Hz about every fourth frame runs one.
TEST(Scheduler, SixtyTicksPerSecondAtAnyDisplayRate) {
    for (double hz : {30.0, 60.0, 75.0, 144.0, 240.0}) {
        InputState s;
        size_t ticks = 0;
        for (int frame = 0; frame < static_cast<int>(hz * 10); frame++) ticks += run_frame(&s, 1.0 / hz, 0).size();
        EXPECT_NEAR(static_cast<double>(ticks), 600.0, 1.0) << hz << " Hz";
    }
}

}  // namespace

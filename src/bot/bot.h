// bot.h: the autopilot that plays the test run by itself from what it sees in the World.
#pragma once

#include <cstdint>

#include "game/world.h"

struct BotState {
    int32_t jump_cooldown;  // ticks before a hazard jump may be made again
    int32_t ladder_dir;     // hearts levels: +1 keep climbing down, -1 up, 0 not chosen
    bool runup_latch;       // backing away from a gap's edge for a run-up
};

extern BotState bot_state;  // zero at start, never reset

void bot_step(TickInput* input);      // overwrites the whole record; may set world.hero.x
int nearest_up_ladder(float x);

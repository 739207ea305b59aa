// stages.h: the simulation's internal helpers and the stages of game_step, shared by the game modules.
#pragma once

#include "game/world.h"

// ---- Random draws (world.cpp) -------------------------------------------------------------------

int draw_mod(int n);    // rng_next, then (state >> 16) % n
bool one_in(int n);     // a fresh draw modulo n is 0
bool draw_bit16();      // rng_next, then bit 16 of the new state

// ---- Small shared rules (world.cpp) -------------------------------------------------------------

inline constexpr float FLOOR_Y = 604.0f;          // the bottom floor's surface
inline constexpr int POPUP_TICKS = 70;            // how long a score popup floats

bool inside_opening(float x);                     // x1 + 6 < x < x2 - 6 for some floor opening
float opening_centre(int opening);
// A climber at or past a ladder's end is put on it and steps off there: true, and the caller looks
// for the platform under it. Between the ends nothing changes: false.
bool reached_ladder_end(float& y, const LadderDef& ladder);
void add_points(int points, float x, float y);    // score and a popup (points count with no free slot)
bool is_hearts_level();
float level_speed();
inline bool shovel_held() { return world.hero.shovel_ticks != 0; }
inline bool herring_on() { return world.hero.herring_ticks != 0; }

// ---- Stages of game_step, in the order it runs them ---------------------------------------------

bool run_phase(int old_phase_ticks, const TickInput& input);  // stage 4; true ends the step (outcome.cpp)
void tick_power_timers();                                     // stage 5 (hero.cpp)
void move_hero(const TickInput& input);                       // stage 6 (hero.cpp)
void move_hazards();                                          // stage 7 (hazards.cpp)
void run_thrower();                                           // stage 8 (villains.cpp)
void run_icicles();                                           // stage 8 (hazards.cpp)
void run_climb_orca();                                        // stage 8 (hazards.cpp)
void run_villain_clocks();                                    // stage 8: pose, patroller, chaser (villains.cpp)
void run_lumi_and_gifts();                                    // stage 9, steps 1 to 4 (outcome.cpp)
void advance_tin_cycle();                                     // stage 9, step 5 (outcome.cpp)
bool hero_meets_hazards();                                    // stage 10; false after a deadly contact (hazards.cpp)
bool hero_meets_villains();                                   // stage 11; false after a deadly contact (villains.cpp)
void collect_items_and_gifts();                               // stage 12 (outcome.cpp)
void decide_level_outcome();                                  // stage 13 (outcome.cpp)

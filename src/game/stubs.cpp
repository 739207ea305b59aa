// Temporary stand-ins until the simulation lands; delete when the real definitions exist.
#include "game/world.h"
World world = [] { World w{}; w.rng_state = 1; w.lumi_dir = 1; w.invulnerable = -1; return w; }();
const LevelDef LEVELS[LEVEL_COUNT] = {};
void level_start(int start_level, int) { world.level = start_level; world.lives = 3; world.level_def = &LEVELS[start_level]; }
void level_setup() {}
void game_step(const TickInput*) { world.phase_ticks++; }
void lose_life(int) {}
int get_bonus() { return world.bonus; }
int game_won_picture_due() { return world.phase == PHASE_GAME_WON && world.won_ticks > 240; }

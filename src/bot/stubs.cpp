// Temporary stand-ins until the autopilot lands; delete when the real definitions exist.
#include "bot/bot.h"
BotState bot_state = {};
void bot_step(TickInput* input) { *input = TickInput{}; }
int nearest_up_ladder(float) { return -1; }

// frame_loop.h: normal play's one main loop: events, fixed ticks, drawing, presenting.
#pragma once

#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

void run_frame_loop(SDL_Window* window, SDL_Renderer* renderer, int32_t* fullscreen,
                    _SDL_GameController* controller);

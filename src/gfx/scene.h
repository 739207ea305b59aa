// scene.h: the playing screen, drawn from the World.
#pragma once

void draw_game_scene();      // background, level, actors, particles, status bar, phase texts
void draw_playing_screen();  // the scene plus the pause, game-over and ending overlays

// scene.h: the playing screen, drawn from the World.
#pragma once

#include <cstdint>

void draw_game_scene();      // background, level, actors, particles, status bar, phase texts
void draw_playing_screen();  // the scene plus the pause, game-over and ending overlays

struct Hero;
struct Villain;

// How the hero is drawn this frame: the choice made from his state and the phase clock t.
struct HeroLook {
    int frame;         // sprite frame
    int alpha;         // 120 while a fading shovel blinks, else 255
    int flip;          // mirrored when facing left (never on a ladder)
    float dy;          // added to the hero's drawing point (dazed: 10 lower)
    int back_shovel;   // climbing with the shovel: draw it on his back
    int herring_glow;  // the herring power's glow under him
};
HeroLook hero_look(const Hero& hero, int phase, int t);

// How a villain in slot 0..2 is drawn: drawn is 0 when it is not shown at all.
struct VillainLook {
    int drawn;
    int frame;
    float dy;    // from the feet's canvas y to the sprite's centre
    float size;
    int flip;
};
VillainLook villain_look(const Villain& villain, int slot, int t);

// The bonus counter's colour (Rgba32): white, blinking red every 15 ticks once the bonus is at
// most 1000.
uint32_t bonus_colour(int bonus, int t);

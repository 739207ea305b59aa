// frame_loop.cpp: normal play's main loop: events, fixed 1/60 s ticks, drawing, presenting.
#include "app/frame_loop.h"

#include <SDL.h>

#include <cstdio>

#include "app/input.h"
#include "app/screens.h"
#include "app/wintitle.h"
#include "gfx/scene.h"
#include "gfx/title.h"
#include "sound/sound.h"

namespace {

// Holds what the event handlers and the frame's ticks share; confirm and quit_requested are
// cleared at the top of every frame, so they only ever describe the current frame.
struct FrameLoop {
    SDL_Window* window;
    SDL_Renderer* renderer;
    // Points at the caller's flag, so a fullscreen toggle during play is still visible to the
    // caller after the loop returns.
    int32_t* fullscreen;
    // May be null; the device-added and device-removed events below replace it while the loop
    // runs.
    SDL_GameController* controller;
    InputState input;
    bool confirm;         // Return, keypad Enter or the controller's Start during this frame
    bool quit_requested;  // the loop ends after this frame
};

// Kept across frames so Start is edge-triggered: held over three frames, it confirms only in the
// first.
bool start_was_down = false;  // the Start button in the previous frame

// Only the first volume changes (80 or 0); the second stays at 100 either way.
void toggle_music() {
    music_enabled = !music_enabled;
    set_volumes(music_enabled ? 80 : 0, 100);
}

// What a fresh key-down does besides its input bit; the first matching rule wins.
void key_action(FrameLoop* loop, const SDL_KeyboardEvent& key) {
    // Called only for a fresh key-down, never for auto-repeat, so holding P or M toggles once.
    SDL_Keycode sym = key.keysym.sym;
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // Alt+Return is taken for fullscreen, so it never confirms.
        if (alt) toggle_fullscreen(loop->window, loop->fullscreen);
        else loop->confirm = true;
        break;
    case SDLK_F11: toggle_fullscreen(loop->window, loop->fullscreen); break;
    case SDLK_BACKSPACE:
        if (app_screen == SCREEN_NAME_ENTRY) name_entry_backspace();
        break;
    case SDLK_p:
        if (app_screen == SCREEN_PLAYING) paused = !paused;
        break;
    case SDLK_m:
        if (app_screen == SCREEN_TITLE || app_screen == SCREEN_PLAYING) toggle_music();
        break;
    case SDLK_l:
        // Whether Shift is held is passed on to cycle_language.
        if (app_screen == SCREEN_TITLE) cycle_language(loop->window, (key.keysym.mod & KMOD_SHIFT) != 0);
        break;
    case SDLK_ESCAPE:
        // Escape depends on the screen: play is abandoned and a name entry is committed; on any
        // other screen the loop ends after this frame.
        if (app_screen == SCREEN_PLAYING) abandon_game();
        else if (app_screen == SCREEN_NAME_ENTRY) commit_name_entry();
        else loop->quit_requested = true;
        break;
    default: break;
    }
}

void report_size_change(SDL_Renderer* renderer, const SDL_WindowEvent& event) {
    int w = 0, h = 0;
    // When the output size cannot be read, 0x0 is printed rather than stale values.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) w = h = 0;
    std::fprintf(stderr, "vinduet er nu %dx%d (billede %dx%d)\n", event.data1, event.data2, w, h);
}

void handle_event(FrameLoop* loop, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: loop->quit_requested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            report_size_change(loop->renderer, event.window);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Only one pad is used at a time: a second pad added while one is open is ignored.
        if (loop->controller == nullptr) loop->controller = SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // A pad that goes away (a flat battery) is closed, so that it is picked up again when it
        // comes back.
        if (loop->controller != nullptr &&
            event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(loop->controller))) {
            SDL_GameControllerClose(loop->controller);
            loop->controller = nullptr;
        }
        break;
    case SDL_TEXTINPUT:
        if (app_screen == SCREEN_NAME_ENTRY) name_entry_append(event.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        bool repeat = event.key.repeat != 0;
        // On the name entry screen keys set no input bits, so typing letters such as w or a moves
        // nothing; the letters arrive as SDL_TEXTINPUT instead, while Backspace and Escape still
        // reach key_action.
        if (app_screen != SCREEN_NAME_ENTRY) input_key_event(&loop->input, event.key.keysym.sym, down, repeat);
        if (down && !repeat) key_action(loop, event.key);
        break;
    }
    default: break;
    }
}

bool axis_beyond(SDL_GameController* pad, SDL_GameControllerAxis axis, int sign) {
    int value = SDL_GameControllerGetAxis(pad, axis);
    // Strictly beyond: 16000 does not count, 16001 does (or -16001 for the negative side).
    return sign > 0 ? value > STICK_THRESHOLD : value < -STICK_THRESHOLD;
}

// The pad's bits are OR-ed with the held keys by the caller; the left stick and the D-pad give the
// same direction bits.
InputBits read_controller(FrameLoop* loop) {
    SDL_GameController* pad = loop->controller;
    auto button = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    InputBits bits = 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || axis_beyond(pad, SDL_CONTROLLER_AXIS_LEFTX, +1)) bits |= INPUT_RIGHT;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || axis_beyond(pad, SDL_CONTROLLER_AXIS_LEFTX, -1)) bits |= INPUT_LEFT;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || axis_beyond(pad, SDL_CONTROLLER_AXIS_LEFTY, -1)) bits |= INPUT_UP;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || axis_beyond(pad, SDL_CONTROLLER_AXIS_LEFTY, +1)) bits |= INPUT_DOWN;
    if (button(SDL_CONTROLLER_BUTTON_B) || button(SDL_CONTROLLER_BUTTON_Y)) bits |= INPUT_JUMP_ALT;
    if (button(SDL_CONTROLLER_BUTTON_A) || button(SDL_CONTROLLER_BUTTON_X)) bits |= INPUT_JUMP;
    bool start = button(SDL_CONTROLLER_BUTTON_START);
    if (start && !start_was_down) loop->confirm = true;
    start_was_down = start;
    return bits;
}

// Clears to opaque black first, so anything a screen leaves undrawn is black; every screen other
// than title and playing is drawn as the name entry screen.
void draw_current_screen(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    switch (app_screen) {
    case SCREEN_TITLE: draw_title_screen(); break;
    case SCREEN_PLAYING: draw_playing_screen(); break;
    default: draw_name_entry_screen(); break;
    }
}

}  // namespace

void run_frame_loop(SDL_Window* window, SDL_Renderer* renderer, int32_t* fullscreen,
                    SDL_GameController* controller) {
    FrameLoop loop = {window, renderer, fullscreen, controller, InputState{}, false, false};
    Uint64 last_counter = SDL_GetPerformanceCounter();
    double counter_frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        loop.quit_requested = false;
        loop.confirm = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle_event(&loop, event);

        // Computed once per frame and handed to every tick of that frame.
        InputBits frame_bits = loop.input.held_keys;
        if (loop.controller != nullptr) frame_bits |= read_controller(&loop);

        Uint64 counter = SDL_GetPerformanceCounter();
        // For example, a 40 ms frame adds 0.04 s, so 2 ticks are due and about 0.0067 s stays owed
        // for the next frame; the backlog cap keeps a long stall to at most 15 ticks.
        int ticks = input_ticks_due(&loop.input, static_cast<double>(counter - last_counter) / counter_frequency);
        last_counter = counter;
        for (int i = 0; i < ticks; i++) {
            input_begin_tick(&loop.input, i, frame_bits);
            ui_ticks += 1;
            // Confirm goes only to the first tick, so one Enter press is never counted twice when
            // a frame runs several ticks.
            screen_tick(loop.input.tick_bits, loop.input.prev_tick_bits, i == 0 && loop.confirm);
        }
        // The latch is cleared only after a frame that ran a tick, so a key pressed and released
        // during a fast frame with no tick due still reaches the next tick.
        if (ticks > 0) input_frame_done(&loop.input);

        // Drawing and presenting happen every frame, also when no tick was due.
        draw_current_screen(renderer);
        SDL_RenderPresent(renderer);
        refresh_window_title(window, false);
        // While the window is not shown, the loop waits 10 ms per frame so it does not spin at
        // full speed.
        if ((SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) SDL_Delay(10);
        // Checked only after drawing: the frame that asked to quit still runs its ticks and is
        // presented.
        if (loop.quit_requested) return;
    }
}

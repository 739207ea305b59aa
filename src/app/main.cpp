// main.cpp: program entry: the command line, the per-user files, the language, then one mode.
#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "app/frame_loop.h"
#include "app/options.h"
#include "app/records.h"
#include "app/testrun.h"
#include "app/window.h"
#include "app/wintitle.h"
#include "gfx/render.h"
#include "sound/sound.h"
#include "text/language.h"

namespace {

// "%s/.local", "%s/.local/share" and the data directory itself; each may exist already.
void make_data_dirs(const char* home) {
    // Only called after build_user_paths succeeded, so data_dir is complete here; a HOME that
    // still overflows this buffer is cut off by snprintf, and mkdir's results are not checked.
    char path[900];
    std::snprintf(path, sizeof path, "%s/.local", home);
    mkdir(path, 0755);
    std::snprintf(path, sizeof path, "%s/.local/share", home);
    mkdir(path, 0755);
    mkdir(data_dir, 0755);
}

// Opens the first joystick SDL recognises as a game controller, or returns null; the frame loop
// can still pick one up when it is plugged in later.
SDL_GameController* open_first_controller() {
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_IsGameController(i)) return SDL_GameControllerOpen(i);
    return nullptr;
}

int play_normally() {
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // A scale of 0 (or below 1) lets the desktop decide.
    float scale = choose_display_scale(launch_options.scale);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!create_window_and_renderer(scale, current_game_name(), launch_options.fullscreen, &window,
                                    &renderer)) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    build_window_title();
    refresh_window_title(window, true);
    // Drawing always uses the CANVAS_W x CANVAS_H canvas, and SDL scales it to the window.
    SDL_RenderSetLogicalSize(renderer, CANVAS_W, CANVAS_H);
    init_graphics(renderer);
    audio_open();
    play_music(MUSIC_TITLE);
    SDL_GameController* controller = open_first_controller();

    run_frame_loop(window, renderer, &launch_options.fullscreen, controller);

    if (controller != nullptr) SDL_GameControllerClose(controller);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // An unknown argument prints the usage text and exits with 0.
    if (!parse_command_line(argc, argv, &launch_options, &bot_enabled)) {
        print_usage(argv[0]);
        return 0;
    }
    // The defaults go in first, so the table is full without HOME or a records file;
    // load_high_scores overwrites only the lines that parse.
    install_default_high_scores();
    const char* home = std::getenv("HOME");
    if (home != nullptr && build_user_paths(home)) {
        make_data_dirs(home);
        load_high_scores();
    }

    char stored_code[16];
    const char* requested = launch_options.language_code;
    // The command line wins; the stored setting is read only when no --sprog was given and the
    // settings path was built.
    if (requested == nullptr && settings_path[0] != '\0' &&
        read_language_setting(stored_code, sizeof stored_code))
        requested = stored_code;
    choose_language(requested);

    // Exactly one mode runs, in this order: test run, sound test from the environment variable,
    // title image export, then normal play.
    if (launch_options.test_ticks != 0) return run_test();
    if (const char* sound_file = std::getenv("JULEN_LYDPROEVE")) return run_sound_test(sound_file);
    if (launch_options.title_image_path != nullptr)
        return export_title_images(launch_options.title_image_path);
    return play_normally();
}

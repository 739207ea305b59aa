// testrun.cpp: the head-less modes: a scripted or autopilot test run with frame dumps, raw audio
// and a status line; the sound test; the export of two title-screen pictures.
//
// They draw through SDL's software renderer into an off-screen ARGB8888 surface, open no window and
// no audio device, and run on one thread, so they behave alike on a build machine without display.
#include "app/testrun.h"

#include <SDL.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/options.h"
#include "app/screens.h"
#include "app/script.h"
#include "bot/bot.h"
#include "gfx/render.h"
#include "gfx/scene.h"
#include "gfx/title.h"
#include "sound/sound.h"

int32_t dump_every = -1;

namespace {

// Two minutes of sound plus one tick of headroom: the last capture starts at AUDIO_CAPTURE_LIMIT.
int16_t audio_capture[AUDIO_CAPTURE_LIMIT + SAMPLES_PER_TICK];
int32_t captured_samples = 0;

const int SOUND_TEST_PIECES = 5;          // every MusicId from MUSIC_TITLE to MUSIC_VICTORY
const int SOUND_TEST_SECONDS = 12;        // per piece
int16_t sound_test_buffer[SAMPLE_RATE];   // one second

const int TITLE_ROLL_STEPS = 240;  // places the title screen's rolling snowball
const int TITLE_STORY_CLOCK = 31;  // story page over the first background
const int TITLE_SCORES_CLOCK = 451;  // high-score page while the backgrounds cross-fade

struct Canvas {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Formats an output path; false, with one diagnostic line, when it does not fit, so that nothing
// is written to a cut-off path somewhere else.
[[gnu::format(printf, 2, 3)]] bool format_output_path(char (&path)[OUTPUT_PATH_BYTES],
                                                      const char* format, ...) {
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(path, sizeof path, format, args);
    va_end(args);
    if (length >= 0 && length < OUTPUT_PATH_BYTES) return true;
    std::fprintf(stderr, "stien er for lang, intet skrevet: %.80s...\n", path);
    return false;
}

// The 1000 x 736 surface is the logical canvas itself: no logical size is set.
Canvas create_canvas() {
    Canvas canvas{};
    canvas.surface = SDL_CreateRGBSurfaceWithFormat(0, CANVAS_W, CANVAS_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas.surface != nullptr) canvas.renderer = SDL_CreateSoftwareRenderer(canvas.surface);
    if (canvas.renderer == nullptr) std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return canvas;
}

void save_canvas(const Canvas& canvas, const char* path) {
    // SDL 2.26 judges the save by its error string, so an older message must not linger.
    SDL_ClearError();
    SDL_RWops* out = SDL_RWFromFile(path, "wb");
    if (out == nullptr || SDL_SaveBMP_RW(canvas.surface, out, 1) != 0)
        std::fprintf(stderr, "kan ikke skrive %s: %s\n", path, SDL_GetError());
}

void dump_frame(const Canvas& canvas, int tick) {
    if (canvas.renderer == nullptr) return;
    char path[OUTPUT_PATH_BYTES];
    if (!format_output_path(path, "%s/f%05d.bmp", launch_options.output_dir, tick)) return;
    SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer);
    draw_playing_screen();
    SDL_RenderPresent(canvas.renderer);
    save_canvas(canvas, path);
}

void capture_tick_audio() {
    if (captured_samples > AUDIO_CAPTURE_LIMIT) return;
    synth_render(audio_capture + captured_samples, SAMPLES_PER_TICK);
    captured_samples += SAMPLES_PER_TICK;
}

// Raw signed 16-bit samples in the machine's (little-endian) byte order, no header.
void write_captured_audio() {
    char path[OUTPUT_PATH_BYTES];
    if (!format_output_path(path, "%s/lyd.raw", launch_options.output_dir)) return;
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "kan ikke skrive %s: %s\n", path, std::strerror(errno));
        return;
    }
    size_t written = std::fwrite(audio_capture, sizeof audio_capture[0], size_t(captured_samples), file);
    int close_failed = std::fclose(file);
    if (written != size_t(captured_samples) || close_failed != 0)
        std::fprintf(stderr, "kan ikke skrive %s: %s\n", path, std::strerror(errno));
}

void print_status_line() {
    std::printf("tilstand %d, bane %d, point %d, liv %d, bonus %d, hjerter %d/%d\n", world.phase,
                world.level + 1, world.score, world.lives, world.bonus, world.hearts_caught,
                world.hearts_needed);
}

}  // namespace

TickInput test_tick_input(int32_t held, int32_t prev_held) {
    TickInput input{};
    input.left = held & 2;
    input.right = held & 1;
    input.up = held & 4;
    input.down = held & 8;
    input.jump = (held & ~prev_held) != 0 ? 1 : 0;
    return input;
}

bool frame_dump_due(int tick, int test_ticks, int phase) {
    if (dump_every < 0) {
        const char* every = std::getenv("FESTER_HVER");
        dump_every = every != nullptr ? int32_t(std::strtol(every, nullptr, 10)) : 0;
    }
    if (tick < MAX_SCRIPT_TICKS && script_snapshot[tick] != 0) return true;
    if (tick == test_ticks - 1) return true;
    if (dump_every == 0 || tick % dump_every != 0) return false;
    return std::getenv("ALLE_BILLEDER") != nullptr || phase == PHASE_LEVEL_CLEARED ||
           phase == PHASE_GAME_WON;
}

int run_test() {
    SDL_Init(0);
    if (launch_options.script_path != nullptr) load_script(launch_options.script_path);
    Canvas canvas = create_canvas();
    if (canvas.renderer != nullptr) init_graphics(canvas.renderer);
    level_start(launch_options.start_level, 0);

    const int ticks = launch_options.test_ticks;
    captured_samples = 0;
    int32_t held = 0;
    int32_t prev_held = 0;
    for (int i = 0; i < ticks; i++) {
        if (i < MAX_SCRIPT_TICKS && script_present[i] != 0) held = script_value[i];
        TickInput input = test_tick_input(held, prev_held);
        if (bot_enabled) bot_step(&input);
        game_step(&input);
        capture_tick_audio();
        if (frame_dump_due(i, ticks, world.phase)) dump_frame(canvas, i);
        prev_held = held;
    }
    write_captured_audio();
    print_status_line();
    return 0;
}

int run_sound_test(const char* file_name) {
    std::FILE* file = std::fopen(file_name, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "kan ikke skrive %s: %s\n", file_name, std::strerror(errno));
        return 1;
    }
    bool ok = true;
    for (int piece = 0; piece < SOUND_TEST_PIECES; piece++) {
        play_music(piece);
        for (int second = 0; second < SOUND_TEST_SECONDS; second++) {
            synth_render(sound_test_buffer, SAMPLE_RATE);
            if (std::fwrite(sound_test_buffer, sizeof sound_test_buffer[0], SAMPLE_RATE, file) !=
                size_t(SAMPLE_RATE))
                ok = false;
        }
    }
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "kan ikke skrive %s: %s\n", file_name, std::strerror(errno));
        return 1;
    }
    return 0;
}

int export_title_images(const char* path) {
    SDL_Init(0);
    Canvas canvas = create_canvas();
    if (canvas.renderer == nullptr) return 0;
    init_graphics(canvas.renderer);
    for (int i = 0; i < TITLE_ROLL_STEPS; i++) advance_title_roll();

    // The canvas is not cleared between the two pictures: the title screen paints all of it.
    ui_ticks = TITLE_STORY_CLOCK;
    draw_title_screen();
    SDL_RenderFlush(canvas.renderer);
    save_canvas(canvas, path);

    char second_path[OUTPUT_PATH_BYTES];
    ui_ticks = TITLE_SCORES_CLOCK;
    draw_title_screen();
    SDL_RenderFlush(canvas.renderer);
    if (format_output_path(second_path, "%s.2.bmp", path)) save_canvas(canvas, second_path);
    return 0;
}

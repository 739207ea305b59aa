// options.h: the launch options from the command line and the per-user paths built at start-up.
#pragma once

#include <cstdint>

struct LaunchOptions {
    int32_t start_level = 0;            // --bane N: level index N - 1, 0 unless below 15
    int32_t fullscreen = 0;             // --fuldskaerm; flipped later by the fullscreen toggle
    int32_t scale = 0;                  // --skala N; 0 (or below 1) chooses from the desktop
    int32_t test_ticks = 0;             // --test N; 0 means no test run
    const char* script_path = nullptr;  // --script FILE
    const char* output_dir = ".";       // --ud DIR
    const char* title_image_path = nullptr;  // --titelbillede FILE
    const char* language_code = nullptr;     // --sprog CODE
};

extern LaunchOptions launch_options;
extern bool bot_enabled;  // --bot; read by the test run on every tick

// Per-user paths; records_path and settings_path stay empty when HOME is unset, which means the
// files are never read nor written.
extern char data_dir[900];
extern char records_path[1024];
extern char settings_path[1024];

// Fills options from argv. Returns false for an unrecognised argument (including an option that
// takes a value but is the last argument): the caller prints the usage text and exits with 0.
bool parse_command_line(int argc, char** argv, LaunchOptions* options, bool* bot);
void print_usage(const char* program_name);

// Builds data_dir, records_path and settings_path from HOME; all stay empty (and false is returned)
// when HOME is unset or too long for them.
bool build_user_paths(const char* home);

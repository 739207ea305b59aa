// options.cpp: the command line, read once at start-up into LaunchOptions.
#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

LaunchOptions launch_options;
bool bot_enabled = false;
char data_dir[900];
char records_path[1024];
char settings_path[1024];

namespace {

// Decimal with strtol's forgiveness (blanks, a sign, stops at the first non-digit, no digits gives
// 0), then used as a 32-bit integer.
int32_t parse_number(const char* text) {
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

enum OptionId { OPT_BANE, OPT_BY, OPT_BOT, OPT_FULLSCREEN, OPT_SCALE, OPT_TEST, OPT_SCRIPT, OPT_OUT,
                OPT_TITLE_IMAGE, OPT_LANGUAGE };

struct OptionDef {
    const char* name;
    OptionId id;
    bool takes_value;
};

// name              id               takes a value
const OptionDef OPTIONS[] = {
    {"--bane",         OPT_BANE,        true},
    {"--by",           OPT_BY,          true},
    {"--bot",          OPT_BOT,         false},
    {"--fuldskaerm",   OPT_FULLSCREEN,  false},
    {"--skala",        OPT_SCALE,       true},
    {"--test",         OPT_TEST,        true},
    {"--script",       OPT_SCRIPT,      true},
    {"--ud",           OPT_OUT,         true},
    {"--titelbillede", OPT_TITLE_IMAGE, true},
    {"--sprog",        OPT_LANGUAGE,    true},
};

const OptionDef* find_option(const char* arg) {
    for (const OptionDef& def : OPTIONS)
        if (std::strcmp(arg, def.name) == 0) return &def;
    return nullptr;
}

}  // namespace

bool parse_command_line(int argc, char** argv, LaunchOptions* options, bool* bot) {
    // --bane N selects level index N - 1 taken unsigned, so 0, negatives and anything above 15
    // wrap out of range and fall back to the first level below.
    uint32_t level = 0;
    for (int i = 1; i < argc; i++) {
        const OptionDef* def = find_option(argv[i]);
        if (def == nullptr) return false;
        const char* value = nullptr;
        if (def->takes_value) {
            if (i + 1 >= argc) return false;
            value = argv[++i];
        }
        switch (def->id) {
        case OPT_BANE: level = static_cast<uint32_t>(parse_number(value)) - 1u; break;
        case OPT_BY: break;  // accepted and ignored
        case OPT_BOT: *bot = true; break;
        case OPT_FULLSCREEN: options->fullscreen = 1; break;
        case OPT_SCALE: options->scale = parse_number(value); break;
        case OPT_TEST: options->test_ticks = parse_number(value); break;
        case OPT_SCRIPT: options->script_path = value; break;
        case OPT_OUT: options->output_dir = value; break;
        case OPT_TITLE_IMAGE: options->title_image_path = value; break;
        case OPT_LANGUAGE: options->language_code = value; break;
        }
    }
    options->start_level = level < 15u ? static_cast<int32_t>(level) : 0;
    return true;
}

void print_usage(const char* program_name) {
    std::printf("Pimbo redder Rovo Lumi\n\nBrug: %s [--bane N] [--fuldskaerm] [--skala N] "
                "[--sprog da|sv|nb|fi|is|en|de|nl|fr|it|es|pt|pt_BR|pl|cs|hu|ro|el|tr|uk|he|ar|fa|ur|"
                "hi|bn|th|vi|id|ko|ja|zh]\n",
                program_name != nullptr ? program_name : "pimbo");
}

bool build_user_paths(const char* home) {
    data_dir[0] = records_path[0] = settings_path[0] = '\0';
    if (home == nullptr) return false;
    // A HOME too long for the buffers would leave a cut-off path pointing somewhere else: then the
    // game keeps no files at all, as without HOME.
    bool fits = std::snprintf(data_dir, sizeof data_dir, "%s/.local/share/pimbo-miss-lumi", home) <
                    static_cast<int>(sizeof data_dir) &&
                std::snprintf(records_path, sizeof records_path, "%s/rekorder.txt", data_dir) <
                    static_cast<int>(sizeof records_path) &&
                std::snprintf(settings_path, sizeof settings_path, "%s/indstillinger.txt", data_dir) <
                    static_cast<int>(sizeof settings_path);
    if (!fits) data_dir[0] = records_path[0] = settings_path[0] = '\0';
    return fits;
}

// script.cpp: the test run's input script, read into three tick-indexed tables.
#include "app/script.h"

#include <cstdio>
#include <cstring>

int32_t script_value[MAX_SCRIPT_TICKS];
uint8_t script_present[MAX_SCRIPT_TICKS];
uint8_t script_snapshot[MAX_SCRIPT_TICKS];

namespace {

const int SCRIPT_LINE_BYTES = 128;  // lines of at most 127 bytes; longer ones are read in pieces

}  // namespace

bool read_script_line(const char* line) {
    int tick = 0;
    int value = 0;
    char flag = 0;
    if (std::sscanf(line, "%d %d %c", &tick, &value, &flag) < 2) return false;
    if (tick < 0 || tick >= MAX_SCRIPT_TICKS) return false;
    script_value[tick] = value;
    script_present[tick] = 1;
    script_snapshot[tick] = flag == 's' ? 1 : 0;
    return true;
}

bool load_script(const char* path) {
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) return false;
    char line[SCRIPT_LINE_BYTES];
    while (std::fgets(line, sizeof line, file) != nullptr) read_script_line(line);
    std::fclose(file);
    return true;
}

void clear_script() {
    std::memset(script_value, 0, sizeof script_value);
    std::memset(script_present, 0, sizeof script_present);
    std::memset(script_snapshot, 0, sizeof script_snapshot);
}

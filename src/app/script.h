// script.h: the test run's input script: per-tick input values and frame-dump requests read from a
// text file of "tick value [s]" lines.
#pragma once

#include <cstdint>

inline constexpr int MAX_SCRIPT_TICKS = 200000;  // ticks 0 .. 199999 can be scripted

// Indexed by tick number; process-wide, zero until a script is read.
extern int32_t script_value[MAX_SCRIPT_TICKS];    // InputBits value that holds from this tick on
extern uint8_t script_present[MAX_SCRIPT_TICKS];  // 1 when the script sets a value at this tick
extern uint8_t script_snapshot[MAX_SCRIPT_TICKS]; // 1 when the script asks for a frame dump here

// Reads one line ("%d %d %c") into the tables; a later line for the same tick replaces an earlier
// one. Returns false, changing nothing, when the line has fewer than two numbers or its tick lies
// outside 0 .. MAX_SCRIPT_TICKS - 1.
bool read_script_line(const char* line);

// Reads every line of the file into the tables. Returns false when the file does not open, which
// is not an error: the run simply has no scripted input.
bool load_script(const char* path);

// Empties the tables (for tests that read several scripts in one process).
void clear_script();

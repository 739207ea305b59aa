// records.h: the top-ten table and the one-line settings file in the per-user directory.
#pragma once

#include <cstdint>

struct HighScoreEntry {
    char name[16];    // UTF-8, at most 15 bytes
    int32_t score;
    int32_t level;    // counted from 1
};

inline constexpr int HIGH_SCORE_COUNT = 10;
extern HighScoreEntry high_scores[HIGH_SCORE_COUNT];

void install_default_high_scores();
void load_high_scores();                 // from records_path
void save_high_scores();                 // to records_path
// The code of the last "sprog" line of settings_path in buf (16 bytes); false when there is none.
bool read_language_setting(char* buf, int size);
void write_language_setting(const char* code);

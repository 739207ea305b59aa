// records.cpp: the top-ten table ("rekorder.txt") and the settings file ("indstillinger.txt").
#include "app/records.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/options.h"

HighScoreEntry high_scores[HIGH_SCORE_COUNT];

namespace {

// name          score  level
const HighScoreEntry DEFAULT_HIGH_SCORES[HIGH_SCORE_COUNT] = {
    {"Pimbo",        7000, 11},
    {"Rovo Lumi",    6300, 10},
    {"Skovlen",      5600, 9},
    {"Sneboldet",    4900, 8},
    {"Isbjælken",    4200, 7},
    {"Stigen",       3500, 6},
    {"Sildedåsen",   2800, 5},
    {"Hjertet",      2100, 4},
    {"Istappen",     1400, 3},
    {"Isflagen",     700,  2},
};

// The file's lines go to a temporary file beside it ("rekorder.txt.ny"), which then replaces the old
// file in one rename: a crash or a full disk mid-write leaves the previous file whole. The temporary
// name is fixed, so one left behind by a killed game is simply overwritten by the next save. The
// caller's writer returns false when a write failed.
template <typename Writer>
void replace_file(const char* path, Writer write_lines) {
    char temp_path[1100];
    if (std::snprintf(temp_path, sizeof temp_path, "%s.ny", path) >= static_cast<int>(sizeof temp_path)) return;
    int fd = open(temp_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    FILE* f = fdopen(fd, "w");
    if (f == nullptr) {
        close(fd);
        unlink(temp_path);
        return;
    }
    bool ok = write_lines(f);
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fd) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp_path, path) != 0) unlink(temp_path);
}

}  // namespace

void install_default_high_scores() {
    std::memcpy(high_scores, DEFAULT_HIGH_SCORES, sizeof high_scores);
}

void load_high_scores() {
    FILE* f = std::fopen(records_path, "r");
    if (f == nullptr) return;
    // A line longer than 127 bytes arrives in pieces, and every piece counts as a line.
    char line[128];
    for (int i = 0; i < HIGH_SCORE_COUNT && std::fgets(line, sizeof line, f) != nullptr; i++) {
        int score = 0, level = 0;
        char name[16];
        if (std::sscanf(line, "%d %d %15[^\n]", &score, &level, name) == 3) {
            std::memcpy(high_scores[i].name, name, sizeof name);
            high_scores[i].score = score;
            high_scores[i].level = level;
        }
    }
    std::fclose(f);
}

void save_high_scores() {
    if (records_path[0] == '\0') return;
    replace_file(records_path, [](FILE* f) {
        for (const HighScoreEntry& e : high_scores)
            if (std::fprintf(f, "%d %d %s\n", e.score, e.level, e.name) < 0) return false;
        return true;
    });
}

bool read_language_setting(char* buf, int size) {
    char code[16] = "";
    FILE* f = std::fopen(settings_path, "r");
    if (f == nullptr) return false;
    char line[64];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        char word[16];
        if (std::sscanf(line, "sprog %15s", word) == 1) std::memcpy(code, word, sizeof word);
    }
    std::fclose(f);
    if (code[0] == '\0' || size < 1) return false;
    std::snprintf(buf, static_cast<size_t>(size), "%s", code);
    return true;
}

void write_language_setting(const char* code) {
    if (settings_path[0] == '\0') return;
    replace_file(settings_path, [code](FILE* f) { return std::fprintf(f, "sprog %s\n", code) >= 0; });
}

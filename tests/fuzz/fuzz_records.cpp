// fuzz_records.cpp: any bytes as "rekorder.txt" must load without overrunning an entry, and every
// name must stay a NUL-terminated string of at most 15 bytes.
#include <cstring>

#include "app/options.h"
#include "app/records.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::snprintf(records_path, sizeof records_path, "%s", fuzz::write_scratch_file(data, size));
    install_default_high_scores();
    load_high_scores();
    for (const HighScoreEntry& entry : high_scores)
        if (strnlen(entry.name, sizeof entry.name) >= sizeof entry.name) std::abort();
    return 0;
}

// fuzz_settings.cpp: any bytes as "indstillinger.txt": the code read back is at most 15 bytes, never
// empty when reported, and fits the caller's buffer even when that is small.
#include <cstring>

#include "app/options.h"
#include "app/records.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::snprintf(settings_path, sizeof settings_path, "%s", fuzz::write_scratch_file(data, size));
    char code[16];
    std::memset(code, 'X', sizeof code);
    if (read_language_setting(code, sizeof code)) {
        size_t length = strnlen(code, sizeof code);
        if (length == 0 || length >= sizeof code) std::abort();
    }
    char tiny[3];
    if (read_language_setting(tiny, sizeof tiny) && strnlen(tiny, sizeof tiny) >= sizeof tiny) std::abort();
    return 0;
}

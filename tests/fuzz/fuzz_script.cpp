// fuzz_script.cpp: any bytes as a test-run script, read both as one line and as a file of lines.
// A line counts exactly when it holds two numbers and a tick of 0 .. 199999, and then sets that
// tick's entries; the file reader must cope with any line length (stray writes outside the tables
// are AddressSanitizer's to catch).
#include <cstring>
#include <string>

#include "app/script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clear_script();
    std::string line(reinterpret_cast<const char*>(data), size);
    int tick = 0, value = 0;
    char flag = 0;
    const int fields = std::sscanf(line.c_str(), "%d %d %c", &tick, &value, &flag);
    const bool counted = fields >= 2 && tick >= 0 && tick < MAX_SCRIPT_TICKS;
    if (read_script_line(line.c_str()) != counted) std::abort();
    if (counted && (script_present[tick] != 1 || script_value[tick] != value ||
                    script_snapshot[tick] != (fields == 3 && flag == 's' ? 1 : 0)))
        std::abort();

    if (!load_script(fuzz::write_scratch_file(data, size))) std::abort();
    return 0;
}

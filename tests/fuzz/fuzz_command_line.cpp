// fuzz_command_line.cpp: any argument vector (the input cut at NUL bytes): parsing never reads past
// the vector and an accepted line always gives a start level of 0 .. 14.
#include <string>
#include <vector>

#include "app/options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = fuzz::split_at_nul(data, size, 64);
    std::vector<char*> argv;
    std::string program = "pimbo";
    argv.push_back(program.data());
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    LaunchOptions options;
    bool bot = false;
    if (parse_command_line(int(argv.size()) - 1, argv.data(), &options, &bot)) {
        if (options.start_level < 0 || options.start_level > 14) std::abort();
        if (options.output_dir == nullptr) std::abort();
    }
    return 0;
}

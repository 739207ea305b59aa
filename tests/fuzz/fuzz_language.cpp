// fuzz_language.cpp: any string as a language code or locale: the match is -1 or a table index.
#include <string>

#include "fuzz_support.h"
#include "text/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string code(reinterpret_cast<const char*>(data), size);
    int index = match_language_code(code.c_str());
    if (index < -1 || index >= LANGUAGE_COUNT) std::abort();
    if (index >= 0 && language_code(index) == nullptr) std::abort();
    return 0;
}

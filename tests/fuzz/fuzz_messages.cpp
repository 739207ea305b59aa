// fuzz_messages.cpp: draw_message and draw_message_fit with any id, size, alignment, width and up
// to four arguments (free text or message references, some missing). The language is fixed per
// process by FUZZ_SPROG (default en), because each change of language decodes a new phrase atlas.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "text/language.h"
#include "text/messages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* code = std::getenv("FUZZ_SPROG");
    int index = match_language_code(code != nullptr ? code : "en");
    set_language(index >= 0 ? index : LANGUAGE_EN);
    fuzz::software_canvas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in{data, size};
    uint8_t pick = in.byte();
    // Mostly ids in range so the fuzzer explores the messages; sometimes any 32-bit id.
    int id = pick & 0x80 ? in.int32() : pick % 48;
    int large = in.byte() & 1;
    int align = in.byte() % 4;
    int max_width = int(int16_t(in.byte() << 8 | in.byte()));
    uint8_t present = in.byte();  // bit n: argument n is passed, else a null pointer
    std::vector<std::string> words = fuzz::split_at_nul(in.rest(), in.rest_size(), 4);
    words.resize(4);
    const char* args[4];
    for (int i = 0; i < 4; i++) args[i] = present & (1 << i) ? words[size_t(i)].c_str() : nullptr;

    int drawn = draw_message(id, 500, 300, large, align, rgba(255, 200, 100), args[0], args[1], args[2], args[3]);
    bool known = id >= 0 && id < MESSAGE_COUNT;
    if (!known && drawn != 0) std::abort();  // an unknown id draws nothing
    drawn = draw_message_fit(id, 10, 10, large, align, rgba(1, 2, 3, 200), max_width, args[0], args[1], args[2], args[3]);
    if (max_width > 0 && drawn > max_width) std::abort();
    if (known) {
        MessagePiece pieces[MESSAGE_MAX_PIECES];
        MessageMeasure m = measure_message(id, large, args, 4, pieces);
        if (m.count < 0 || m.count > MESSAGE_MAX_PIECES) std::abort();
    }
    return 0;
}

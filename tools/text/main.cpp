// main.cpp: the offline text builder: message files in, phrase atlases, title images, font atlases
// and the C++ tables that compile them into the game out.
//
//   pimbo_text_builder ROOT     reads ROOT/assets/text/messages/<code>.txt, writes under ROOT/assets/text
#include <cstdio>
#include <fstream>
#include <string>

#include "text_builder.h"

// The same order as the game's language table.
// columns: code, right_to_left, Pango language, phrase fonts, title fonts, phrase scale, title scale
const LanguageStyle LANGUAGE_STYLES[LANGUAGE_COUNT] = {
    {"da", 0, "da", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"sv", 0, "sv", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"nb", 0, "nb", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"fi", 0, "fi", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"is", 0, "is", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"en", 0, "en", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"de", 0, "de", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"nl", 0, "nl", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"fr", 0, "fr", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"it", 0, "it", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"es", 0, "es", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"pt", 0, "pt", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"pt_BR", 0, "pt-BR", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"pl", 0, "pl", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"cs", 0, "cs", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"hu", 0, "hu", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"ro", 0, "ro", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"el", 0, "el", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"tr", 0, "tr", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"uk", 0, "uk", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"he", 1, "he", "Noto Sans Hebrew, Noto Sans", "Noto Serif Hebrew, Noto Serif", 1.0, 1.0},
    {"ar", 1, "ar", "Noto Sans Arabic, Noto Sans", "Noto Naskh Arabic, Noto Serif", 1.0, 1.2},
    {"fa", 1, "fa", "Noto Sans Arabic, Noto Sans", "Noto Naskh Arabic, Noto Serif", 1.0, 1.2},
    {"ur", 1, "ur", "Noto Nastaliq Urdu, Noto Sans", "Noto Nastaliq Urdu, Noto Serif", 0.52, 0.75},
    {"hi", 0, "hi", "Noto Sans Devanagari, Noto Sans", "Noto Serif Devanagari, Noto Serif", 1.0, 1.0},
    {"bn", 0, "bn", "Noto Sans Bengali, Noto Sans", "Noto Serif Bengali, Noto Serif", 1.0, 1.0},
    {"th", 0, "th", "Noto Sans Thai, Noto Sans", "Noto Serif Thai, Noto Serif", 1.0, 1.0},
    {"vi", 0, "vi", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"id", 0, "id", "Noto Sans", "Noto Serif", 1.0, 1.0},
    {"ko", 0, "ko", "Noto Sans, Noto Sans CJK KR", "Noto Serif, Noto Serif CJK KR", 1.0, 1.0},
    {"ja", 0, "ja", "Noto Sans, Noto Sans CJK JP", "Noto Serif, Noto Serif CJK JP", 1.0, 1.0},
    {"zh", 0, "zh-CN", "Noto Sans, Noto Sans CJK SC", "Noto Serif, Noto Serif CJK SC", 1.0, 1.0},
};

namespace {

// "number = text", the text verbatim after the first " = "; lines starting with # are comments.
void read_messages(const std::string& path, MessageSet& set) {
    // Binary mode reads the bytes as they are; a trailing carriage return from CRLF files is
    // removed by hand below.
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("message file missing: %s", path.c_str());
    // One flag per message number catches a number given twice here and a number never given after
    // the loop.
    bool seen[MESSAGE_COUNT] = {};
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        line_number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Only the first " = " counts, so the text itself may contain " = " again; a line like "12
        // =" with nothing after the sign has no " = " and is rejected.
        size_t eq = line.find(" = ");
        char* end = nullptr;
        // The number must end exactly where " = " begins: "12 = Hello {1}" gives id 12 and text
        // "Hello {1}", while "12a = x" stops strtol at 'a' and fails.
        long id = strtol(line.c_str(), &end, 10);
        if (eq == std::string::npos || end != line.c_str() + eq || id < 0 || id >= MESSAGE_COUNT)
            fail("%s:%d: not a line \"number = text\" with a number 0-41", path.c_str(), line_number);
        if (seen[id]) fail("%s:%d: message %ld given twice", path.c_str(), line_number, id);
        seen[id] = true;
        // The text is kept verbatim, placeholders included, and may be empty, as in "5 = ".
        set.text[id] = line.substr(eq + 3);
    }
    // Every number from 0 to MESSAGE_COUNT - 1 has to appear in each file.
    for (int id = 0; id < MESSAGE_COUNT; id++)
        if (!seen[id]) fail("%s: message %d missing", path.c_str(), id);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2 after the usage line.
    if (argc != 2) {
        fprintf(stderr, "usage: pimbo_text_builder ROOT\n");
        return 2;
    }
    std::string root = argv[1];
    // sets[i] belongs to LANGUAGE_STYLES[i], the same order the builders below rely on when they
    // walk the language table.
    static MessageSet sets[LANGUAGE_COUNT];
    // Every language's messages are read and checked before fonts are set up or any output is
    // built.
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        read_messages(root + "/assets/text/messages/" + LANGUAGE_STYLES[i].code + ".txt", sets[i]);
    // Fonts are initialised once, before the font, phrase and title builders run in this order.
    init_fonts();
    build_codepoint_font(root);
    build_phrases(root, sets);
    build_titles(root, sets);
    return 0;
}

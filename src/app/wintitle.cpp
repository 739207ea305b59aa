// wintitle.cpp: full screen on and off, and the localised window title that scrolls like a ticker
// when the window is too narrow for it; on X11 the title is also written as UTF-8 properties.
#include "app/wintitle.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "text/language.h"
#include "text/messages.h"

namespace {

// The whole built title: messages 2, 4 and 6 and the key line, joined by bullets. snprintf cuts it
// off at 1399 bytes.
char window_title_text[1400];
// The number of characters, as title_char_length steps them, used to wrap the ticker position.
int32_t title_char_count = 0;
// The character index in the doubled ticker text where the visible view starts.
int32_t title_scroll_pos = 0;
// The SDL_GetTicks value of the last title change; it is set to 0 when the text is rebuilt.
uint32_t title_last_update_ms = 0;
int32_t title_mode = -1;  // -1 new text not shown yet, 0 whole text shown, 1 scrolling
// Opened on first use on X11 and kept open for the rest of the process.
void* x11_library = nullptr;

constexpr uint32_t TICKER_STEP_MS = 170;
constexpr int TITLE_BAR_RESERVE = 170;  // pixels of the title bar kept for its buttons

const char* message_text(int id) {
    return LANGUAGES[get_language()].messages[id];
}

// Logs the window size and the renderer's output size. The output size is 0x0 when there is no
// renderer or the query fails.
void report_fullscreen(SDL_Window* window, bool on) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (SDL_Renderer* r = SDL_GetRenderer(window))
        if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0) ow = oh = 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::fprintf(stderr, "fuld skærm %s (%s): vindue %dx%d, billede %dx%d\n", on ? "til" : "fra",
                 driver != nullptr ? driver : "?", ww, wh, ow, oh);
}

using XInternAtomFn = unsigned long (*)(void*, const char*, int);
using XChangePropertyFn = int (*)(void*, unsigned long, unsigned long, unsigned long, int, int,
                                  const unsigned char*, int);
using XFlushFn = int (*)(void*);

}  // namespace

// A lead byte of 0xC3 gives 2 bytes. A stray continuation byte, or a sequence cut off by the
// terminator, counts as 1 byte, so stepping never passes the terminator.
int title_char_length(const char* s) {
    unsigned char b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC0 && b0 <= 0xDF && s[1] != '\0') return 2;
    if (b0 >= 0xE0 && b0 <= 0xEF && s[1] != '\0' && s[2] != '\0') return 3;
    if (b0 >= 0xF0 && b0 <= 0xF7 && s[1] != '\0' && s[2] != '\0' && s[3] != '\0') return 4;
    return 1;
}

// Pixel estimate: 8 for ASCII. A two-byte character gets 9, or 8 for the lead bytes 0xC0 and 0xC1.
// For three bytes, v rebuilds the code point's upper bits: E2 80 gives 0x2000 (width 9), and E4 B8
// gives 0x4E00, which is at least 0x2E80 (width 16).
int title_char_width(const char* s) {
    unsigned char b0 = static_cast<unsigned char>(s[0]);
    switch (title_char_length(s)) {
    case 2: return (b0 & 0x1E) != 0 ? 9 : 8;
    case 3: {
        unsigned v = ((static_cast<unsigned>(b0) << 12) & 0xFFFFu) |
                     ((static_cast<unsigned char>(s[1]) & 0x3Fu) << 6);
        if (v <= 0x7F) return 8;
        return v < 0x2E80 ? 9 : 16;
    }
    case 4: return 16;
    default: return 8;
    }
}

static int title_text_width(const char* s) {
    int w = 0;
    while (*s != '\0') {
        w += title_char_width(s);
        s += title_char_length(s);
    }
    return w;
}

// The flag is flipped before any attempt, so it stays flipped even if every attempt fails. The
// fallbacks run in order: desktop fullscreen, then a real mode switch, then a borderless maximised
// window.
void toggle_fullscreen(SDL_Window* window, int32_t* fullscreen) {
    *fullscreen = !*fullscreen;
    bool on = *fullscreen != 0;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        if (!on) SDL_SetWindowBordered(window, SDL_TRUE);
    } else if (on) {
        std::fprintf(stderr, "fuld skærm: %s – prøver på en anden måde\n", SDL_GetError());
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
            // No mode switch either: a borderless maximised window looks the same to the player.
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_MaximizeWindow(window);
        }
    } else {
        // Turning fullscreen off restores the border, which the borderless fallback may have
        // removed.
        SDL_SetWindowBordered(window, SDL_TRUE);
    }
    report_fullscreen(window, on);
}

// Only the first "{1}" in message 7 is replaced by message 1, and the key line is cut at 199
// bytes. Resetting title_mode to -1 makes the next refresh show the new text even when it is not
// forced.
void build_window_title() {
    const char* m7 = message_text(7);
    char keys_line[200];
    if (const char* slot = std::strstr(m7, "{1}"))
        std::snprintf(keys_line, sizeof keys_line, "%.*s%s%s", static_cast<int>(slot - m7), m7,
                      message_text(1), slot + 3);
    else
        std::snprintf(keys_line, sizeof keys_line, "%s", m7);
    std::snprintf(window_title_text, sizeof window_title_text, "%s   •   %s   •   %s   •   %s",
                  message_text(2), message_text(4), message_text(6), keys_line);
    title_char_count = 0;
    for (const char* s = window_title_text; *s != '\0'; s += title_char_length(s)) title_char_count++;
    title_scroll_pos = 0;
    title_last_update_ms = 0;
    title_mode = -1;
}

const char* window_title() { return window_title_text; }

// The visible part of the title for a title bar `budget` pixels wide; advances the ticker when
// the whole text does not fit. Returns false when nothing needs to change.
bool next_title_view(int budget, bool force, char* out, int out_size) {
    if (title_text_width(window_title_text) > budget) {
        char ticker[2900];
        std::snprintf(ticker, sizeof ticker, "%s          %s", window_title_text, window_title_text);
        const char* s = ticker;
        for (int i = 0; i < title_scroll_pos && *s != '\0'; i++) s += title_char_length(s);
        int width = 0, used = 0;
        // Stopping at out_size - 5 leaves room for one more character of up to 4 bytes plus the
        // terminator.
        while (*s != '\0' && used < 1395 && used < out_size - 5) {
            int n = title_char_length(s), w = title_char_width(s);
            // A budget of 0 or less, or a first character wider than the budget, gives an empty
            // view.
            if (width + w > budget) break;
            std::memcpy(out + used, s, static_cast<size_t>(n));
            used += n;
            width += w;
            s += n;
        }
        out[used] = '\0';
        title_mode = 1;
        title_scroll_pos = title_scroll_pos < title_char_count + 9 ? title_scroll_pos + 1 : 0;
        return true;
    }
    // When the text fits, it is rewritten only if forced or if the last view was a scrolling or
    // not-yet-shown one.
    if (!force && title_mode == 0) return false;
    title_mode = 0;
    title_scroll_pos = 0;
    std::snprintf(out, static_cast<size_t>(out_size), "%s", window_title_text);
    return true;
}

void refresh_window_title(SDL_Window* window, bool force) {
    // A fullscreen window has no title bar. The ticker state is left alone and resumes later.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return;
    uint32_t now = SDL_GetTicks();
    // The unsigned difference stays correct when SDL_GetTicks wraps around.
    if (!force && now - title_last_update_ms < TICKER_STEP_MS) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    char view[1400];
    // A window 1000 pixels wide gives an 830-pixel budget. The update time moves only when the
    // view changes.
    if (!next_title_view(width - TITLE_BAR_RESERVE, force, view, sizeof view)) return;
    title_last_update_ms = now;
    set_native_window_title(window, view, message_text(2));
}

void set_native_window_title(SDL_Window* window, const char* text, const char* icon_text) {
    SDL_SetWindowTitle(window, text);
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to decide which layout of the info it fills, so it
    // must be set before the call.
    info.version.major = 2;
    info.version.minor = 30;
    info.version.patch = 9;
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        info.info.x11.display == nullptr)
        return;
    // libX11 is loaded at run time, not linked. If it or any of the three symbols is missing, only
    // SDL's title is set.
    if (x11_library == nullptr) x11_library = dlopen("libX11.so.6", RTLD_LAZY);
    if (x11_library == nullptr) return;
    auto intern = reinterpret_cast<XInternAtomFn>(dlsym(x11_library, "XInternAtom"));
    auto change = reinterpret_cast<XChangePropertyFn>(dlsym(x11_library, "XChangeProperty"));
    auto flush = reinterpret_cast<XFlushFn>(dlsym(x11_library, "XFlush"));
    if (intern == nullptr || change == nullptr || flush == nullptr) return;

    void* display = info.info.x11.display;
    unsigned long x_window = info.info.x11.window;
    // All four properties are written with the UTF8_STRING type, in 8-bit format, replacing the
    // old value.
    unsigned long utf8 = intern(display, "UTF8_STRING", 0);
    const char* icon = icon_text != nullptr ? icon_text : text;
    const char* const names[4] = {"_NET_WM_NAME", "_NET_WM_ICON_NAME", "WM_NAME", "WM_ICON_NAME"};
    const char* const values[4] = {text, icon, text, icon};
    constexpr int PROP_MODE_REPLACE = 0;
    for (int i = 0; i < 4; i++) {
        unsigned long atom = intern(display, names[i], 0);
        change(display, x_window, atom, utf8, 8, PROP_MODE_REPLACE,
               reinterpret_cast<const unsigned char*>(values[i]), static_cast<int>(std::strlen(values[i])));
    }
    // Sends the property changes to the X server now rather than at the next event exchange.
    flush(display);
}

// The page around the program: what platform/web/web_library.js gives the web backend.
#pragma once

#include <cstdint>

namespace platform {

// One input event from the page's queue, packed in an int: the kind in bits 28..30.
inline constexpr int NoPageEvent = -1;
inline constexpr int PageKeyByte = 1;      // bits 0..7: a byte as the PC keyboard gave it
inline constexpr int PageText = 2;         // bits 0..20: a typed letter's code point
inline constexpr int PageMouseMove = 3;    // bits 10..19 x, bits 0..9 y, in screen pixels
inline constexpr int PageMouseButton = 4;  // as a move, bit 20 the button, bit 21 pressed
inline constexpr int PageBreakKey = 5;     // Ctrl+C or Ctrl+Pause; bits 0..7 the key unarmed

inline int PageEventKind(int event) {
    return (event >> 28) & 7;
}

// Called when the game may have changed and the program waits or starts thinking; set by the
// page's entry, which hands the game to the page to keep.
extern void (*KeepGameInPage)();

extern "C" {
void web_open_page();  // shows the canvas, starts the input queue
int web_next_event();  // the oldest queued event, or NoPageEvent
int web_next_typed();  // the oldest key typed into the page's input line, or NoPageEvent
void web_keep_game(const char* pgn, int length);  // the game on the board, "" for none
void web_present(const std::uint8_t* rgba);       // 640 x 480 RGBA onto the canvas
void web_show_pointer(const std::uint8_t* rgba, int x, int y);  // 16 x 16 at its top left
void web_hide_pointer();
void web_yield();                        // gives the page a turn, returns at once after
void web_thinking(int on);               // the computer starts (1) or stops (0) thinking
void web_sound(int hertz);               // 0: off; on the audio clock's own time line
void web_delay_sound(int milliseconds);  // moves the audio time line on
void web_bell();
void web_copy_text(
    const char* utf8);       // onto the page's clipboard and, where allowed, the desktop's
char* web_clipboard_text();  // the page's clipboard (the last copy or paste), malloc'd
}

}  // namespace platform

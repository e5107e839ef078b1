/*
 * Turns SDL key and text events into the byte codes that the program reads from KeyBuffer. Key
 * events supply function, cursor and control keys; printable characters come only through text
 * events, so a plain letter is not queued twice. An armed break key bypasses the buffer.
 */
#include "platform/backend_table.h"
#include "platform/cp437.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

namespace {

// Keys that the PC gave as 0 and a scan code.
int ScanCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_F1:
            return 59;
        case SDLK_F2:
            return 60;
        case SDLK_F3:
            return 61;
        case SDLK_F4:
            return 62;
        case SDLK_F5:
            return 63;
        case SDLK_F6:
            return 64;
        case SDLK_F7:
            return 65;
        case SDLK_F8:
            return 66;
        case SDLK_F9:
            return 67;
        case SDLK_F10:
            return 68;
        // F11 and F12 do not continue the run that ends at 68 for F10.
        case SDLK_F11:
            return 133;
        case SDLK_F12:
            return 134;
        case SDLK_HOME:
            return 71;
        case SDLK_UP:
            return 72;
        case SDLK_PAGEUP:
            return 73;
        case SDLK_LEFT:
            return 75;
        case SDLK_RIGHT:
            return 77;
        case SDLK_END:
            return 79;
        case SDLK_DOWN:
            return 80;
        case SDLK_PAGEDOWN:
            return 81;
        case SDLK_INSERT:
            return 82;
        case SDLK_DELETE:
            return 83;
        default:
            return 0;
    }
}

// Keys whose code no text event brings.
int ControlCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        default:
            return 0;
    }
}

void Push(int code) {
    KeyBuffer.push_back(static_cast<std::uint8_t>(code));
}

}  // namespace

// Tries the break key first, then scan codes, control codes and Ctrl with a letter; any other key
// queues nothing here.
void SdlKeyDown(const SDL_KeyboardEvent& key, bool breakArmed) {
    SDL_Keycode code = key.keysym.sym;
    bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    // When not armed, Ctrl+C falls through and is queued as code 3.
    if (control && (code == SDLK_c || code == SDLK_PAUSE) && breakArmed) {
        BreakKeyPressed();
        return;
    }
    // The 0 must go in first, as it marks the next byte as a scan code: Home gives 0, 71, while a
    // lone 71 is the letter G.
    if (int scan = ScanCode(code)) {
        Push(0);
        Push(scan);
    } else if (int plain = ControlCode(code)) {
        Push(plain);
    } else if (control && code >= SDLK_a && code <= SDLK_z) {
        Push(code - SDLK_a + 1);
    }
}

void SdlTextInput(const char* utf8) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        // NextCodePoint has to advance p, since nothing else moves the loop on. Characters without
        // a positive code are dropped, so a stray 0 cannot pass for a scan code prefix.
        int code = UnicodeToCp437(NextCodePoint(p));
        if (code > 0) {
            Push(code);
        }
    }
}

}  // namespace platform

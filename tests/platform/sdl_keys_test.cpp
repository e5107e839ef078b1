/*
 * Hand-built SDL events are passed to the key handlers, and the codes left in the global KeyBuffer
 * are compared. Control and function keys come from key events and letters from text events, so a
 * letter is not entered twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/backend_table.h"
#include "platform/sdl/sdl_window.h"

namespace {

// The buffer is emptied first, so the result holds the codes of this one key, or nothing.
std::string KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    platform::KeyBuffer.clear();
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.keysym.sym = key;
    event.keysym.mod = mod;
    platform::SdlKeyDown(event, false);
    return std::string(platform::KeyBuffer.begin(), platform::KeyBuffer.end());
}

TEST(WindowKeys, KeysBecomeThePcCodes) {
    struct Case {
        SDL_Keycode Key;
        Uint16 Mod;
        std::string Codes;
    };
    // Keys with two codes give their length, since the leading zero would otherwise end the
    // string.
    const Case cases[] = {
        {SDLK_BACKSPACE, KMOD_NONE, "\b"},
        {SDLK_RETURN, KMOD_NONE, "\r"},
        {SDLK_KP_ENTER, KMOD_NONE, "\r"},
        {SDLK_ESCAPE, KMOD_NONE, "\x1b"},
        {SDLK_UP, KMOD_NONE, std::string("\0\x48", 2)},
        {SDLK_LEFT, KMOD_NONE, std::string("\0\x4b", 2)},
        {SDLK_F1, KMOD_NONE, std::string("\0\x3b", 2)},
        {SDLK_F10, KMOD_NONE, std::string("\0\x44", 2)},
        {SDLK_DELETE, KMOD_NONE, std::string("\0\x53", 2)},
        {SDLK_c, KMOD_LCTRL, "\x03"},  // Ctrl+C is a key once the break key is disarmed
        {SDLK_e, KMOD_NONE, ""},       // letters come with the text events
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Codes, KeyDown(c.Key, c.Mod)) << SDL_GetKeyName(c.Key);
    }
}

TEST(WindowKeys, TypedLettersBecomeCodePage437) {
    platform::KeyBuffer.clear();
    // The input is UTF-8: the two bytes C3 A4 become the single code 0x84.
    platform::SdlTextInput(
        "e\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F \xE2\x82\xAC");
    std::string codes(platform::KeyBuffer.begin(), platform::KeyBuffer.end());
    EXPECT_EQ("e\x84\x94\x81\x8E\x99\x9A\xE1 ", codes);  // the euro sign has no code: dropped
    platform::KeyBuffer.clear();
}

}  // namespace

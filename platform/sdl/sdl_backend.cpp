// The window backend: the surface in an integer-scaled window, keys and mouse from SDL events.
// Events are pumped at most once a millisecond and a changed frame is presented at most about
// 60 times a second, both from inside the program's polls, so a search that polls often pays
// next to nothing for them. While the computer thinks, presents are spaced further apart so
// that they take at most about 5 % of the time, however slow the display is.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/backend_table.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/mouse_driver.h"
#include "platform/mouse_driver_state.h"
#include "platform/press_hold.h"
#include "platform/program_name.h"
#include "platform/sdl/sdl_window.h"
#include "platform/surface.h"

namespace platform {

namespace {

constexpr Uint64 FrameTicks = 16;
constexpr Uint64 ThinkingShare = 20;  // while thinking, a present every 20 times its cost
constexpr Uint64 IdleTicks = 100;     // polls without input this long make the process sleep

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Texture = nullptr;
Uint32 Frame[ScreenHeight][ScreenWidth];
Uint64 LastPump = 0;
Uint64 LastPresent = 0;
Uint64 PresentCost = 0;  // milliseconds the last present took
Uint64 LastActivity = 0;
bool WindowClosed = false;
bool FrameStale = true;      // the window needs the frame again (exposed, resized, pointer moved)
MouseDriverState Presented;  // the pointer as last drawn

// SDL without a display falls back to drivers that show nothing; only a user's own choice of
// them counts as a screen.
bool DriverShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return true;
    }
    std::string name = driver;
    if (name != "offscreen" && name != "dummy") {
        return false;
    }
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen == nullptr || name != chosen;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Without a display to connect to there is nothing to try (and nothing for SDL to complain of).
bool NoDisplayAtAll() {
    return !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER");
}

// The pointer by the driver's rule: the screen mask ANDs the colour, the pointer mask XORs it.
void DrawPointer() {
    const MouseDriverState& mouse = MouseDriver;
    for (int row = 0; row < 16; ++row) {
        int y = mouse.Y - mouse.HotY + row;
        if (y < 0 || y >= ScreenHeight) {
            continue;
        }
        for (int column = 0; column < 16; ++column) {
            int x = mouse.X - mouse.HotX + column;
            if (x < 0 || x >= ScreenWidth) {
                continue;
            }
            std::uint16_t bit = static_cast<std::uint16_t>(0x8000 >> column);
            int colour = Pixels[y][x];
            if (!(mouse.Masks[row] & bit)) {
                colour = 0;
            }
            if (mouse.Masks[16 + row] & bit) {
                colour ^= 15;
            }
            Frame[y][x] = 0xFF000000u | Palette[colour];
        }
    }
}

bool PointerChanged() {
    const MouseDriverState& mouse = MouseDriver;
    bool visible = MousePointerVisible();
    bool wasVisible = Presented.Active && Presented.ShowCount == 0;
    if (visible != wasVisible) {
        return true;
    }
    return visible && (mouse.X != Presented.X || mouse.Y != Presented.Y ||
                       mouse.HotX != Presented.HotX || mouse.HotY != Presented.HotY ||
                       std::memcmp(mouse.Masks, Presented.Masks, sizeof mouse.Masks) != 0);
}

void Present() {
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            Frame[y][x] = 0xFF000000u | Palette[Pixels[y][x] & 15];
        }
    }
    if (MousePointerVisible()) {
        DrawPointer();
    }
    Presented = MouseDriver;
    SDL_UpdateTexture(Texture, nullptr, Frame, ScreenWidth * sizeof(Uint32));
    SDL_RenderClear(Renderer);
    CopyToWindow(Renderer, Texture);
    SDL_RenderPresent(Renderer);
    SurfaceChanged = false;
    FrameStale = false;
}

void PresentIfChanged(Uint64 now, bool force) {
    if (Window == nullptr || !(SurfaceChanged || FrameStale || PointerChanged())) {
        return;
    }
    Uint64 gap = Thinking ? std::max(FrameTicks, ThinkingShare * PresentCost) : FrameTicks;
    if (force || now - LastPresent >= gap) {
        Present();
        LastPresent = SDL_GetTicks64();
        PresentCost = LastPresent - now;
    }
}

void ToggleFullScreen() {
    bool full = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    FrameStale = true;
}

void MouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.button == SDL_BUTTON_LEFT || button.button == SDL_BUTTON_RIGHT) {
        MouseDriverMove(button.x, button.y);
        MouseDriverButton(button.button == SDL_BUTTON_LEFT ? 0 : 1, down);
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            WindowClosed = true;
            RequestEnd();
            if (Thinking) {
                KeyBuffer.push_back(' ');
            }
            break;
        case SDL_KEYDOWN:
            if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
                (event.key.keysym.mod & KMOD_ALT)) {
                ToggleFullScreen();
            } else {
                SdlKeyDown(event.key, BreakArmed);
            }
            break;
        case SDL_TEXTINPUT:
            // AltGr, on some systems right Alt, types @ and braces on German keyboards.
            if (!(SDL_GetModState() & KMOD_LALT)) {
                SdlTextInput(event.text.text);
            }
            break;
        case SDL_MOUSEMOTION:
            MouseDriverMove(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            MouseButton(event.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            MouseButton(event.button, false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                FitToWindow(Renderer);
            }
            FrameStale = true;
            break;
        default:
            break;
    }
}

void PumpNow(Uint64 now) {
    LastPump = now;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
        LastActivity = now;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            PressTaken(static_cast<std::int64_t>(now));
            return;
        }
    }
}

void CloseWindow() {
    SdlAudioClose();
    ReleaseView();
    if (Texture != nullptr) {
        SDL_DestroyTexture(Texture);
    }
    if (Renderer != nullptr) {
        SDL_DestroyRenderer(Renderer);
    }
    if (Window != nullptr) {
        SDL_DestroyWindow(Window);
    }
    Texture = nullptr;
    Renderer = nullptr;
    Window = nullptr;
    SDL_Quit();
}

bool OpenWindow() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!Set("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, Set("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    if (NoDisplayAtAll() || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    if (DriverShowsNothing()) {
        SDL_Quit();
        return false;
    }
    int width = ScreenWidth, height = ScreenHeight;
    OpeningWindowSize(width, height);
    Window = SDL_CreateWindow(ProgramName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE);
    Renderer = Window != nullptr ? SDL_CreateRenderer(Window, -1, 0) : nullptr;
    Texture = Renderer != nullptr
                  ? SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight)
                  : nullptr;
    if (Texture == nullptr) {
        CloseWindow();
        return false;
    }
    SDL_RenderSetLogicalSize(Renderer, ScreenWidth, ScreenHeight);
    FitToWindow(Renderer);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    SdlAudioOpen();
    std::memset(Pixels, 0, sizeof Pixels);
    WindowClosed = false;
    FrameStale = true;
    LastActivity = SDL_GetTicks64();
    Present();
    return true;
}

void WaitForEvents() {
    if (Window == nullptr) {
        return;
    }
    PresentIfChanged(SDL_GetTicks64(), true);
    SDL_WaitEventTimeout(nullptr, 10);
}

void PollEvents(PollKind kind) {
    if (Window == nullptr) {
        return;
    }
    Uint64 now = SDL_GetTicks64();
    if (!HoldEvents(kind, static_cast<std::int64_t>(now)) && now != LastPump) {
        PumpNow(now);
    }
    if (SurfaceChanged) {
        LastActivity = now;
    }
    PresentIfChanged(now, false);
    if (!Thinking && now - LastActivity > IdleTicks && KeyBuffer.empty()) {
        WaitForEvents();
    }
}

void DelayShowing(int milliseconds) {
    SdlToneDelay(milliseconds);
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(milliseconds > 0 ? milliseconds : 0);
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        if (Window != nullptr) {
            PumpNow(now);
            PresentIfChanged(now, false);
        }
        SDL_Delay(1);
    }
}

// The system pointer follows where the program puts the drawn one, so that the drawn one does
// not jump at the first movement; only while the window has the keyboard, never snatching the
// pointer from another window.
void WarpPointer() {
    if (Window == nullptr || !(SDL_GetWindowFlags(Window) & SDL_WINDOW_INPUT_FOCUS)) {
        return;
    }
    int x = 0, y = 0;
    ScreenToWindow(Renderer, MouseDriver.X, MouseDriver.Y, x, y);
    SDL_WarpMouseInWindow(Window, x, y);
}

// The clipboard holds UTF-8; the program's texts are code page 437.
void SdlCopyText(const std::string& text) {
    SDL_SetClipboardText(Cp437ToUtf8(text).c_str());
}

std::string SdlClipboardText() {
    char* utf8 = SDL_GetClipboardText();
    const std::string text = Utf8ToCp437(utf8 != nullptr ? utf8 : "");
    SDL_free(utf8);
    return text;
}

bool WindowWasClosed() {
    return WindowClosed;
}

}  // namespace

const Backend SdlBackend = {
    .Name = "sdl",
    .OpenScreen = OpenWindow,
    .CloseScreen = CloseWindow,
    .Poll = PollEvents,
    .WaitForInput = WaitForEvents,
    .InputEnded = WindowWasClosed,
    .ReadKeyPatience = 0,
    .ThinkingChanged = [] {},
    .ThinkInputEnded = [] { return false; },
    .PointerPlaced = WarpPointer,
    .Sound = SdlSetTone,
    .NoSound = [] { SdlSetTone(0); },
    .Delay = DelayShowing,
    .Bell = SdlStartBell,
    .TimeOfDay = SystemTimeOfDay,
    .Milliseconds = SteadyMilliseconds,
    .ArmBreakKey = [](bool armed) { armed ? CatchInterrupt() : IgnoreInterrupt(); },
    .PrinterCopy = [](const std::string&) {},
    .PrinterDefault = "drucker.txt",
    .CopyText = SdlCopyText,
    .ClipboardText = SdlClipboardText,
};

}  // namespace platform

// The browser backend: the surface on a canvas, keys and mouse from the page's queue, the
// speaker through Web Audio. The program's loops never return to the browser, so every poll
// that has run long enough gives the page a turn (Asyncify unwinds and rewinds the stack): the
// page then draws, takes input and runs its timers, and the search stays responsive.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend_table.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/mouse_driver.h"
#include "platform/mouse_driver_state.h"
#include "platform/press_hold.h"
#include "platform/surface.h"
#include "platform/web/web_page.h"

namespace platform {

void (*KeepGameInPage)() = nullptr;

namespace {

constexpr double FrameMs = 16;
constexpr double YieldMs = 15;        // a running program gives the page a turn this often
constexpr double ThinkingShare = 20;  // while thinking, a present every 20 times its cost
constexpr double IdleSleepMs = 10;
constexpr double IdleMs = 100;  // polls without input or drawing this long sleep in between
constexpr int PointerSize = 16;

std::uint8_t Frame[ScreenHeight][ScreenWidth][4];
std::uint8_t Pointer[PointerSize][PointerSize][4];
bool PageOpen = false;
double LastPresent = 0;
double PresentCost = 0;
double LastYield = 0;
double LastActivity = 0;
bool FrameStale = true;
MouseDriverState Presented;  // the pointer as last drawn
bool PointerShown = false;
// A key from the input line waits until the program has read the one before and polled the
// keyboard once more, as a scripted key does: the main loop's flush of fast keys eats none.
bool TypedGap = false;
double LastKept = -1;  // the activity that the page last heard the game after

void SetRgba(std::uint8_t* pixel, int colour) {
    std::uint32_t rgb = Palette[colour & 15];
    pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
    pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
    pixel[2] = static_cast<std::uint8_t>(rgb);
    pixel[3] = 255;
}

// The pointer by the driver's rule: the screen mask ANDs the colour, the pointer mask XORs it;
// a pixel both masks leave alone stays transparent.
void DrawPointer() {
    const MouseDriverState& mouse = MouseDriver;
    int left = mouse.X - mouse.HotX;
    int top = mouse.Y - mouse.HotY;
    for (int row = 0; row < PointerSize; ++row) {
        for (int column = 0; column < PointerSize; ++column) {
            std::uint16_t bit = static_cast<std::uint16_t>(0x8000 >> column);
            bool keep = (mouse.Masks[row] & bit) != 0;
            bool flip = (mouse.Masks[PointerSize + row] & bit) != 0;
            std::uint8_t* pixel = Pointer[row][column];
            int x = left + column;
            int y = top + row;
            if ((keep && !flip) || x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) {
                std::memset(pixel, 0, 4);
                continue;
            }
            int colour = keep ? Pixels[y][x] : 0;
            SetRgba(pixel, flip ? colour ^ 15 : colour);
        }
    }
    web_show_pointer(&Pointer[0][0][0], left, top);
}

bool PointerChanged() {
    const MouseDriverState& mouse = MouseDriver;
    bool visible = MousePointerVisible();
    if (visible != PointerShown) {
        return true;
    }
    return visible && (mouse.X != Presented.X || mouse.Y != Presented.Y ||
                       mouse.HotX != Presented.HotX || mouse.HotY != Presented.HotY ||
                       std::memcmp(mouse.Masks, Presented.Masks, sizeof mouse.Masks) != 0);
}

void Present(bool surface) {
    if (surface) {
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                SetRgba(Frame[y][x], Pixels[y][x]);
            }
        }
        web_present(&Frame[0][0][0]);
        SurfaceChanged = false;
        FrameStale = false;
    }
    PointerShown = MousePointerVisible();
    if (PointerShown) {
        DrawPointer();
    } else {
        web_hide_pointer();
    }
    Presented = MouseDriver;
}

void PresentIfChanged(double now, bool force) {
    bool surface = SurfaceChanged || FrameStale;
    if (!PageOpen || !(surface || PointerChanged())) {
        return;
    }
    double gap = Thinking ? std::max(FrameMs, ThinkingShare * PresentCost) : FrameMs;
    if (force || now - LastPresent >= gap) {
        Present(surface);
        LastPresent = emscripten_get_now();
        PresentCost = LastPresent - now;
    }
}

void TakeEvent(int event) {
    int x = (event >> 10) & 1023;
    int y = event & 1023;
    switch (PageEventKind(event)) {
        case PageKeyByte:
            KeyBuffer.push_back(static_cast<std::uint8_t>(event & 255));
            break;
        case PageText: {
            int code = UnicodeToCp437(static_cast<char32_t>(event & 0x1FFFFF));
            if (code > 0) {
                KeyBuffer.push_back(static_cast<std::uint8_t>(code));
            }
            break;
        }
        case PageMouseMove:
            MouseDriverMove(x, y);
            break;
        case PageMouseButton:
            MouseDriverMove(x, y);
            MouseDriverButton((event >> 20) & 1, ((event >> 21) & 1) != 0);
            break;
        case PageBreakKey:
            if (BreakArmed) {
                BreakKeyPressed();
            } else if (int plain = event & 255) {
                KeyBuffer.push_back(static_cast<std::uint8_t>(plain));
            }
            break;
        default:
            break;
    }
}

void TakeEvents(double now) {
    for (int event = web_next_event(); event != NoPageEvent; event = web_next_event()) {
        TakeEvent(event);
        LastActivity = now;
        bool press = PageEventKind(event) == PageMouseButton && ((event >> 21) & 1) != 0;
        if (press) {
            PressTaken(static_cast<std::int64_t>(now));
            return;
        }
    }
}

void TakeTyped(PollKind kind, double now) {
    if (!KeyBuffer.empty()) {
        return;
    }
    if (TypedGap) {
        TypedGap = kind != PollKind::Key;
        return;
    }
    int event = web_next_typed();
    if (event != NoPageEvent) {
        TakeEvent(event);
        LastActivity = now;
        TypedGap = true;
    }
}

void KeepGame() {
    if (KeepGameInPage != nullptr && LastKept != LastActivity) {
        LastKept = LastActivity;
        KeepGameInPage();
    }
}

void Yield() {
    web_yield();
    LastYield = emscripten_get_now();
}

bool OpenPage() {
    web_open_page();
    std::memset(Pixels, 0, sizeof Pixels);
    PageOpen = true;
    FrameStale = true;
    Present(true);
    LastYield = emscripten_get_now();
    return true;
}

void ClosePage() {
    web_sound(0);
    web_hide_pointer();
    PageOpen = false;
}

void WaitForEvents() {
    KeepGame();
    PresentIfChanged(emscripten_get_now(), true);
    emscripten_sleep(static_cast<unsigned>(IdleSleepMs));
    LastYield = emscripten_get_now();
}

void PollPage(PollKind kind) {
    double now = emscripten_get_now();
    if (!HoldEvents(kind, static_cast<std::int64_t>(now))) {
        TakeEvents(now);
        TakeTyped(kind, now);
    }
    if (SurfaceChanged) {
        LastActivity = now;
    }
    PresentIfChanged(now, false);
    if (!Thinking && now - LastActivity > IdleMs && KeyBuffer.empty()) {
        WaitForEvents();
    } else if (now - LastYield >= YieldMs) {
        Yield();
    }
}

// The clipboard holds UTF-8; the program's texts are code page 437.
void CopyToClipboard(const std::string& text) {
    web_copy_text(Cp437ToUtf8(text).c_str());
}

std::string PastedText() {
    char* utf8 = web_clipboard_text();
    std::string text = Utf8ToCp437(utf8 != nullptr ? utf8 : "");
    std::free(utf8);
    return text;
}

// The tone's length is kept on the audio clock; the program meanwhile sleeps as long.
void DelayShowing(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    web_delay_sound(milliseconds);
    PresentIfChanged(emscripten_get_now(), true);
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    LastYield = emscripten_get_now();
}

}  // namespace

const Backend WebBackend = {
    .Name = "web",
    .OpenScreen = OpenPage,
    .CloseScreen = ClosePage,
    .Poll = PollPage,
    .WaitForInput = WaitForEvents,
    .InputEnded = [] { return false; },
    .ReadKeyPatience = 0,
    .ThinkingChanged =
        [] {
            if (Thinking) {
                KeepGame();
            }
            web_thinking(Thinking ? 1 : 0);
        },
    .ThinkInputEnded = [] { return false; },
    .PointerPlaced = [] {},
    .Sound = [](int hertz) { web_sound(hertz > 0 ? hertz : 0); },
    .NoSound = [] { web_sound(0); },
    .Delay = DelayShowing,
    .Bell = web_bell,
    .TimeOfDay = SystemTimeOfDay,
    .Milliseconds = SteadyMilliseconds,
    .ArmBreakKey = [](bool) {},
    .PrinterCopy = [](const std::string&) {},
    .PrinterDefault = "drucker.txt",
    .CopyText = CopyToClipboard,
    .ClipboardText = PastedText,
};

}  // namespace platform

#include "platform/headless/headless.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/backend_table.h"
#include "platform/files.h"
#include "platform/headless/headless_state.h"
#include "platform/mouse_driver.h"
#include "platform/mouse_driver_state.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/surface_state.h"

namespace platform {

std::vector<ToneEvent> ToneLog;
std::string PrinterLog;
std::deque<ScriptItem> Script;
std::string Clipboard;

namespace {

constexpr std::int64_t Noon = 12LL * 3600 * 1000;
constexpr std::int64_t Day = 24LL * 3600 * 1000;

bool VgaPresent = true;
bool RealClock = false;
bool ScriptLoaded = false;
std::int64_t VirtualMs = Noon;  // the virtual clock in milliseconds since midnight
std::int32_t ThinkStart = 0;
bool Exhausted = false;
bool KeyGap = false;         // a keystroke was delivered: the poll after its reading finds none
bool ButtonPressed = false;  // the front click or drag has pressed its button
bool ButtonSeen = false;     // and the program has looked at the mouse since
int UnseenKeyPolls = 0;      // key polls since the press while the mouse was not looked at
int ToneHertz = 0;
std::int64_t ToneStart = 0;

// The log files that the environment names, and whether each has failed once (said once).
struct LogFile {
    const char* Variable;
    const char* What;
    bool Failed;
};
LogFile ToneLogFile = {"ROCHADIX_TONE_LOG", "tone log", false};
LogFile PrinterLogFile = {"ROCHADIX_PRINTER_LOG", "printer log", false};

void AppendToFile(LogFile& log, const std::string& bytes) {
    const char* path = std::getenv(log.Variable);
    if (path == nullptr) {
        return;
    }
    std::FILE* file = OpenUserFile(path, "ab");
    const bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = file != nullptr && std::fclose(file) == 0;
    if (!(written && closed) && !log.Failed) {
        log.Failed = true;
        std::fprintf(stderr, "rochadix: %s %s not written\n", log.What, path);
    }
}

// A log that is no regular file (a FIFO would block the first tone for good) ends the run
// before it starts: a run whose log says nothing would prove nothing.
bool LogsUsable() {
    for (const LogFile* log : {&ToneLogFile, &PrinterLogFile}) {
        const char* path = std::getenv(log->Variable);
        const std::string fault = path != nullptr ? OutputFault(path) : std::string();
        if (!fault.empty()) {
            std::fprintf(stderr, "rochadix: %s %s\n", log->What, fault.c_str());
            return false;
        }
    }
    return true;
}

void LogTone(const ToneEvent& tone) {
    ToneLog.push_back(tone);
    AppendToFile(ToneLogFile, std::to_string(tone.Start) + " " + std::to_string(tone.Hertz) + " " +
                                  std::to_string(tone.Milliseconds) + "\n");
}

std::int32_t Hundredths(std::int64_t milliseconds) {
    return static_cast<std::int32_t>((milliseconds % Day) / 10);
}

bool IsInput(const ScriptItem& item) {
    return item.Type == ScriptItem::Keys || item.Type == ScriptItem::Click ||
           item.Type == ScriptItem::Drag;
}

// A think takes only the think keys queued before the next key or click: those after it
// belong to the think that its move starts.
bool ThinkKeyWaits() {
    for (auto item = Script.begin(); item != Script.end() && !IsInput(*item); ++item) {
        if (item->Type == ScriptItem::ThinkKey) {
            return true;
        }
    }
    return false;
}

void DeliverThinkKey() {
    for (auto item = Script.begin(); item != Script.end() && !IsInput(*item); ++item) {
        if (item->Type == ScriptItem::ThinkKey) {
            std::int32_t elapsed = VirtualTime() - ThinkStart;
            if (elapsed < 0) {
                elapsed += 8640000;
            }
            if (elapsed >= item->Hundredths) {
                KeyBuffer.insert(KeyBuffer.end(), item->Text.begin(), item->Text.end());
                Script.erase(item);
            }
            return;
        }
    }
}

// The front click or drag: pressed at one poll, released when the program asks for the
// release, or at a key poll once it has seen the button down, or at the second key poll
// when it does not look at the mouse at all. Without a mouse it is dropped.
void MoveButton(const ScriptItem& item, PollKind kind) {
    if (!MouseDriver.Active) {
        Script.pop_front();
    } else if (!ButtonPressed) {
        MouseDriverMove(item.X1, item.Y1);
        MouseDriverButton(item.Button, true);
        ButtonPressed = true;
        ButtonSeen = false;
        UnseenKeyPolls = 0;
    } else if (kind == PollKind::MouseState) {
        ButtonSeen = true;
    } else if (kind == PollKind::MouseRelease || ButtonSeen || ++UnseenKeyPolls >= 2) {
        MouseDriverMove(item.X2, item.Y2);
        MouseDriverButton(item.Button, false);
        ButtonPressed = false;
        Script.pop_front();
    }
}

bool SaveClipboardFile(const std::string& path) {
    std::FILE* file = OpenUserFile(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written =
        std::fwrite(Clipboard.data(), 1, Clipboard.size(), file) == Clipboard.size();
    return std::fclose(file) == 0 && written;
}

void DeliverNext(PollKind kind) {
    while (!Script.empty()) {
        ScriptItem& item = Script.front();
        switch (item.Type) {
            case ScriptItem::Wait:
                AdvanceVirtualTime(item.Hundredths);
                Script.pop_front();
                break;
            case ScriptItem::Snapshot:
                if (!SavePng(item.Text)) {
                    std::fprintf(stderr, "rochadix: snapshot %s not written\n", item.Text.c_str());
                }
                Script.pop_front();
                break;
            case ScriptItem::Clipboard:
                Clipboard = item.Text;
                Script.pop_front();
                break;
            case ScriptItem::SaveClipboard:
                if (!SaveClipboardFile(item.Text)) {
                    std::fprintf(stderr, "rochadix: clipboard %s not written\n", item.Text.c_str());
                }
                Script.pop_front();
                break;
            case ScriptItem::ThinkKey:  // its think is over: the key has nothing to stop
                Script.pop_front();
                break;
            case ScriptItem::Keys: {
                const auto from = item.Text.begin() + static_cast<std::ptrdiff_t>(item.Delivered);
                item.Delivered += KeystrokeLength(item.Text, item.Delivered);
                KeyBuffer.insert(KeyBuffer.end(), from,
                                 item.Text.begin() + static_cast<std::ptrdiff_t>(item.Delivered));
                KeyGap = true;
                if (item.Delivered == item.Text.size()) {
                    Script.pop_front();
                }
                return;
            }
            case ScriptItem::Click:
            case ScriptItem::Drag:
                MoveButton(item, kind);
                return;
        }
    }
    Exhausted = true;
}

}  // namespace

std::size_t KeystrokeLength(const std::string& text, std::size_t at) {
    return text[at] == '\0' && at + 1 < text.size() ? 2 : 1;
}

void QueueItem(const ScriptItem& item) {
    Script.push_back(item);
    Exhausted = false;
}

void UseHeadless() {
    SelectBackend(HeadlessBackend.Name);
}

void HeadlessReset() {
    Script.clear();
    KeyBuffer.clear();
    ResetSurface();
    ToneLog.clear();
    PrinterLog.clear();
    Clipboard.clear();
    PrinterClose();
    MouseInstalled = true;
    MouseReset();
    MouseDriverMove(0, 0);
    VirtualMs = Noon;
    RandomSeed(1);
    Thinking = false;
    Exhausted = false;
    KeyGap = false;
    ButtonPressed = false;
    ButtonSeen = false;
    ToneHertz = 0;
    VgaPresent = true;
    ClearEndRequest();
    ToneLogFile.Failed = false;
    PrinterLogFile.Failed = false;
}

void SetMousePresent(bool present) {
    MouseInstalled = present;
}

void SetVgaPresent(bool present) {
    VgaPresent = present;
}

int MouseShapeCalls() {
    return MouseDriver.ShapeCalls;
}

void SetRealClock(bool real) {
    RealClock = real;
}

bool InputExhausted() {
    return Exhausted;
}

std::int32_t VirtualTime() {
    return Hundredths(VirtualMs);
}

void AdvanceVirtualTime(std::int32_t hundredths) {
    VirtualMs += static_cast<std::int64_t>(hundredths) * 10;
}

namespace {

bool OpenHeadlessScreen() {
    if (!VgaPresent) {
        return false;
    }
    ResetSurface();
    if (!LogsUsable()) {
        std::exit(1);
    }
    const char* input = std::getenv("ROCHADIX_INPUT");
    if (input != nullptr && !ScriptLoaded) {
        ScriptLoaded = true;
        if (!LoadInputScript(input)) {
            std::exit(1);  // nothing has started: a run without its script would prove nothing
        }
    }
    return true;
}

void PollScript(PollKind kind) {
    if (Thinking) {
        if (kind == PollKind::Key) {
            AdvanceVirtualTime(1);
        }
        DeliverThinkKey();
        return;
    }
    if (!KeyBuffer.empty()) {
        return;
    }
    if (KeyGap) {
        KeyGap = kind != PollKind::Key;
        return;
    }
    DeliverNext(kind);
}

void RecordNoSound() {
    if (ToneHertz != 0) {
        LogTone({Hundredths(ToneStart), ToneHertz, static_cast<int>(VirtualMs - ToneStart)});
    }
    ToneHertz = 0;
}

void RecordSound(int hertz) {
    RecordNoSound();
    ToneHertz = hertz;
    ToneStart = VirtualMs;
}

void AdvanceDelay(int milliseconds) {
    if (milliseconds > 0) {
        VirtualMs += milliseconds;
    }
}

void RecordBell() {
    LogTone({VirtualTime(), 0, 0});
}

std::int32_t HeadlessTimeOfDay() {
    return RealClock ? SystemTimeOfDay() : VirtualTime();
}

std::int64_t HeadlessMilliseconds() {
    return RealClock ? SteadyMilliseconds() : VirtualMs;
}

void RecordPrinted(const std::string& bytes) {
    PrinterLog += bytes;
    AppendToFile(PrinterLogFile, bytes);
}

// The script is asked only while the computer is not thinking, so a think never sees the
// input as ended.
bool ScriptEnded() {
    return Exhausted && !Thinking;
}

void StartThinkClock() {
    ThinkStart = VirtualTime();
}

}  // namespace

const Backend HeadlessBackend = {
    .Name = "headless",
    .OpenScreen = OpenHeadlessScreen,
    .CloseScreen = [] {},
    .Poll = PollScript,
    .WaitForInput = [] {},
    .InputEnded = ScriptEnded,
    .ReadKeyPatience = 1000,  // ten virtual seconds while thinking
    .ThinkingChanged = StartThinkClock,
    .ThinkInputEnded = [] { return Thinking && KeyBuffer.empty() && !ThinkKeyWaits(); },
    .PointerPlaced = [] {},
    .Sound = RecordSound,
    .NoSound = RecordNoSound,
    .Delay = AdvanceDelay,
    .Bell = RecordBell,
    .TimeOfDay = HeadlessTimeOfDay,
    .Milliseconds = HeadlessMilliseconds,
    .ArmBreakKey = [](bool armed) { armed ? CatchInterrupt() : RestoreInterrupt(); },
    .PrinterCopy = RecordPrinted,
    .PrinterDefault = nullptr,
    .CopyText = [](const std::string& text) { Clipboard = text; },
    .ClipboardText = [] { return Clipboard; },
};

}  // namespace platform

// Console lines: code page 437 is written as UTF-8, the encoding of today's terminals.
#include "platform/console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string InputBuffer;       // the unread input, at most one line beyond the limit
std::size_t ScannedBytes = 0;  // InputBuffer up to here holds no line end
std::size_t DroppedBytes = 0;  // bytes of the current line thrown away past the limit
bool InputEnded = false;

bool LineComplete() {
    const std::size_t end = InputBuffer.find('\n', ScannedBytes);
    ScannedBytes = end == std::string::npos ? InputBuffer.size() : end;
    return end != std::string::npos;
}

// Takes whatever standard input has now, without waiting unless asked to.
void ReadAvailable(bool wait) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (!InputEnded && poll(&fd, 1, wait ? -1 : 0) > 0) {
        char chunk[4096];
        ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            InputEnded = true;
            return;
        }
        InputBuffer.append(chunk, static_cast<std::size_t>(got));
        if (LineComplete()) {
            return;
        }
        if (InputBuffer.size() > ConsoleLineLimit) {
            DroppedBytes += InputBuffer.size() - ConsoleLineLimit;
            InputBuffer.resize(ConsoleLineLimit);
            ScannedBytes = ConsoleLineLimit;
        }
    }
}

}  // namespace

std::string Cp437ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        AppendUtf8(out, Cp437ToUnicode(c));
    }
    return out;
}

void ConsoleWriteLine(const std::string& text) {
    std::string line = Cp437ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

bool ConsoleLineCut;

bool ConsoleLineReady() {
    ReadAvailable(false);
    return InputEnded || LineComplete();
}

bool ConsoleReadLine(std::string& line) {
    while (!InputEnded && !LineComplete()) {
        ReadAvailable(true);
    }
    std::size_t end = LineComplete() ? ScannedBytes : std::string::npos;
    if (end == std::string::npos) {
        if (InputBuffer.empty()) {
            return false;
        }
        end = InputBuffer.size();
    }
    ConsoleLineCut = DroppedBytes > 0 || end > ConsoleLineLimit;
    DroppedBytes = 0;
    line = InputBuffer.substr(0, std::min(end, ConsoleLineLimit));
    InputBuffer.erase(0, end + 1);
    ScannedBytes = 0;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

}  // namespace platform

// Console lines: code page 437 is written as UTF-8, the encoding of today's terminals.
#include "platform/console.h"

#include <poll.h>
#include <unistd.h>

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

std::string InputBuffer;
bool InputEnded = false;

// Takes whatever standard input has now, without waiting unless asked to.
void ReadAvailable(bool wait) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (!InputEnded && poll(&fd, 1, wait ? -1 : 0) > 0) {
        char chunk[512];
        ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            InputEnded = true;
            return;
        }
        InputBuffer.append(chunk, static_cast<std::size_t>(got));
        if (InputBuffer.find('\n') != std::string::npos) {
            return;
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

bool ConsoleLineReady() {
    ReadAvailable(false);
    return InputEnded || InputBuffer.find('\n') != std::string::npos;
}

bool ConsoleReadLine(std::string& line) {
    while (!InputEnded && InputBuffer.find('\n') == std::string::npos) {
        ReadAvailable(true);
    }
    std::size_t end = InputBuffer.find('\n');
    if (end == std::string::npos) {
        if (InputBuffer.empty()) {
            return false;
        }
        end = InputBuffer.size();
    }
    line = InputBuffer.substr(0, end);
    InputBuffer.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

}  // namespace platform

// Console lines: code page 437 is written as UTF-8, the encoding of today's terminals.
#include "platform/console.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

// Code page 437 from 0x80 on, as Unicode.
const char16_t HighCodes[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

void AppendUtf8(std::string& out, char16_t c) {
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
        AppendUtf8(out, c < 0x80 ? c : HighCodes[c - 0x80]);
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

#include "platform/pseudo_text.h"

#include <cstring>

namespace platform {

namespace {

constexpr char Plain[] = "aeiouyAEOU";
// The same letters with an accent, in code page 437: à é ï ô ù ÿ Å É Ö Ü.
constexpr char Accented[] = "\x85\x82\x8B\x93\x97\x98\x8F\x90\x99\x9A";
constexpr char Open = '[';
constexpr char Close = ']';
constexpr char Tail = '~';
constexpr std::size_t GrowthPercent = 40;
constexpr std::size_t Hundred = 100;
constexpr char Conversions[] = "diouxXeEfFgGaAcspn%";

// The end of the printf placeholder that starts at text[at] == '%'.
std::size_t PlaceholderEnd(const char* text, std::size_t at) {
    std::size_t end = at + 1;
    while (text[end] != '\0' && std::strchr(Conversions, text[end]) == nullptr) {
        ++end;
    }
    return text[end] == '\0' ? end : end + 1;
}

}  // namespace

std::string PseudoText(const char* german) {
    const std::size_t length = std::strlen(german);
    if (length == 0) {
        return "";
    }
    std::string text(1, Open);
    for (std::size_t at = 0; at < length;) {
        if (german[at] == '%') {
            const std::size_t end = PlaceholderEnd(german, at);
            text.append(german + at, end - at);
            at = end;
            continue;
        }
        const char* plain = std::strchr(Plain, german[at]);
        text += plain != nullptr ? Accented[plain - Plain] : german[at];
        ++at;
    }
    const std::size_t longer = (length * GrowthPercent + Hundred - 1) / Hundred;
    text.append(longer > 2 ? longer - 2 : 1, Tail);
    text += Close;
    return text;
}

}  // namespace platform

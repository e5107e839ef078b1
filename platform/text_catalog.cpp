#include "platform/text_catalog.h"

#include <cstdarg>
#include <cstdio>

namespace platform {

std::string LanguageCode = GermanLanguage;

const char* Tr(const char* text) {
    return text;
}

const char* TrC(const char*, const char* text) {
    return text;
}

int ChooseLanguage(const std::string& code) {
    if (code != GermanLanguage) {
        return 0;
    }
    LanguageCode = code;
    return 1;
}

void ChooseStartLanguage() {
    LanguageCode = GermanLanguage;
}

bool EnglishWords() {
    return LanguageCode != GermanLanguage;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

}  // namespace platform

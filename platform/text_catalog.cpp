#include "platform/text_catalog.h"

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

}  // namespace platform

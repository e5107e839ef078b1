// The build's check of a language's catalogue files against the template of every marked text:
//   po_check TEMPLATE.pot FILE.po...
// Refused (exit code 1, each fault on standard error as FILE:LINE: ...): a text without a
// translation or with a fuzzy one, a translation wider than the "TRANSLATORS: width N" of its
// field (counted in code page 437 letters), a letter code page 437 lacks, two files that
// translate the text differently (or msgcat's conflict marks in one), and placeholders that
// differ from the German text's.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tools/po_check/po_file.h"

namespace {

using po_check::PoEntry;

constexpr char ConflictMark[] = "#-#-#-#-#";
constexpr int NoWidth = -1;
constexpr char ExitUsage = 2;

constexpr char WidthWord[] = "width ";

// The number at text[at], moving at past it; -1 when no digit stands there.
int Number(const std::string& text, std::size_t& at) {
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
        return -1;
    }
    int n = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        n = n * 10 + (text[at++] - '0');
    }
    return n;
}

// The narrowest width the translators' comments give, NoWidth when none does.
int FieldWidth(const PoEntry& entry) {
    int width = NoWidth;
    for (const std::string& comment : entry.Extracted) {
        if (comment.find("TRANSLATORS:") == std::string::npos) {
            continue;
        }
        std::size_t at = comment.find(WidthWord);
        if (at == std::string::npos) {
            continue;
        }
        at += sizeof WidthWord - 1;
        const int w = Number(comment, at);
        if (w >= 0) {
            width = width == NoWidth || w < width ? w : width;
        }
    }
    return width;
}

// The letters of a UTF-8 text; false when one is broken or missing from code page 437.
bool Cp437Letters(const std::string& text, int& letters) {
    letters = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str());
    while (*p != 0) {
        const char32_t c = platform::NextCodePoint(p);
        if (c == 0xFFFD || platform::UnicodeToCp437(c) < 0) {
            return false;
        }
        ++letters;
    }
    return true;
}

constexpr char FlagLetters[] = "-+ #0'";
constexpr char Conversions[] = "diouxXeEfFgGaAcsp";

// A width or precision: digits, or '*', which takes an argument of its own.
void SkipCount(const std::string& format, std::size_t& at, int& next,
               std::map<int, std::string>& kinds) {
    if (at < format.size() && format[at] == '*') {
        kinds[next++].assign(1, '*');
        ++at;
        return;
    }
    Number(format, at);
}

// The length modifier and conversion at format[at] as the kind of argument they take; empty
// when they cannot be read.
std::string Kind(const std::string& format, std::size_t& at) {
    std::string kind;
    for (const char* length : {"hh", "ll", "h", "l", "L", "j", "z", "t"}) {
        if (format.compare(at, std::strlen(length), length) == 0) {
            kind = length;
            at += kind.size();
            break;
        }
    }
    if (at >= format.size() || std::strchr(Conversions, format[at]) == nullptr) {
        return "";
    }
    const char conversion = format[at++];
    kind.push_back(std::strchr("di", conversion) != nullptr         ? 'd'
                   : std::strchr("ouxX", conversion) != nullptr     ? 'u'
                   : std::strchr("eEfFgGaA", conversion) != nullptr ? 'f'
                                                                    : conversion);
    return kind;
}

// The kind of each argument printf's conversions take, by position; false when a conversion
// cannot be read.
bool Arguments(const std::string& format, std::map<int, std::string>& kinds) {
    kinds.clear();
    int next = 1;
    for (std::size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at)) {
        ++at;
        if (at < format.size() && format[at] == '%') {
            ++at;
            continue;
        }
        std::size_t digits = at;
        const int position = Number(format, digits);
        const bool positional = position > 0 && digits < format.size() && format[digits] == '$';
        if (positional) {
            at = digits + 1;
        }
        while (at < format.size() && std::strchr(FlagLetters, format[at]) != nullptr) {
            ++at;
        }
        SkipCount(format, at, next, kinds);
        if (at < format.size() && format[at] == '.') {
            ++at;
            SkipCount(format, at, next, kinds);
        }
        const std::string kind = Kind(format, at);
        if (kind.empty()) {
            return false;
        }
        kinds[positional ? position : next++] = kind;
    }
    return true;
}

struct Translation {
    const PoEntry* Entry;
    std::string File;
};

struct Checker {
    std::string TemplateFile;
    int Faults = 0;

    void Fault(const PoEntry& original, const std::string& what) {
        FaultIn(TemplateFile, original, what);
    }

    void FaultIn(const std::string& file, const PoEntry& original, const std::string& what) {
        std::fprintf(stderr, "%s:%d: \"%s\"%s%s: %s\n", file.c_str(), original.Line,
                     original.Id.c_str(), original.HasContext ? " in context " : "",
                     original.Context.c_str(), what.c_str());
        ++Faults;
    }

    void Check(const PoEntry& original, const PoEntry* translated) {
        if (translated == nullptr || translated->Texts.empty()) {
            Fault(original, "no translation");
            return;
        }
        if (translated->HasFlag("fuzzy")) {
            Fault(original, "only a fuzzy translation");
            return;
        }
        for (const std::string& text : translated->Texts) {
            CheckText(original, text);
        }
    }

    void CheckText(const PoEntry& original, const std::string& text) {
        int letters = 0;
        if (text.empty()) {
            Fault(original, "no translation");
        } else if (text.find(ConflictMark) != std::string::npos) {
            Fault(original, "translated differently in two files (msgcat's marks)");
        } else if (!Cp437Letters(text, letters)) {
            Fault(original, "\"" + text + "\" has a letter that code page 437 lacks");
        } else if (const int width = FieldWidth(original); width != NoWidth && letters > width) {
            Fault(original, "\"" + text + "\" has " + std::to_string(letters) +
                                " letters, its field " + std::to_string(width));
        }
        std::map<int, std::string> wanted, given;
        if (original.HasFlag("c-format") &&
            (!Arguments(original.Id, wanted) || !Arguments(text, given) || wanted != given)) {
            Fault(original, "\"" + text + "\" does not take the German text's placeholders");
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: po_check TEMPLATE.pot FILE.po...\n");
        return ExitUsage;
    }
    std::vector<PoEntry> originals;
    std::vector<std::vector<PoEntry>> files(static_cast<std::size_t>(argc - 2));
    std::string fault;
    if (!po_check::ReadPoFile(argv[1], originals, fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    Checker checker{argv[1]};
    std::map<std::string, Translation> byKey;
    for (int i = 2; i < argc; ++i) {
        std::vector<PoEntry>& entries = files[static_cast<std::size_t>(i - 2)];
        if (!po_check::ReadPoFile(argv[i], entries, fault)) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            return 1;
        }
        for (const PoEntry& entry : entries) {
            const auto [at, added] = byKey.emplace(entry.Key(), Translation{&entry, argv[i]});
            if (!added && !entry.Key().empty() && at->second.Entry->Texts != entry.Texts) {
                checker.FaultIn(argv[i], entry,
                                "translated differently in " + at->second.File + " and " + argv[i]);
            }
        }
    }
    for (const PoEntry& original : originals) {
        if (original.Key().empty()) {
            continue;  // the header
        }
        const auto found = byKey.find(original.Key());
        checker.Check(original, found == byKey.end() ? nullptr : found->second.Entry);
    }
    return checker.Faults == 0 ? 0 : 1;
}

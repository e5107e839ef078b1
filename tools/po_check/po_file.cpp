/*
 * Turns a message catalogue into a list of entries, one line at a time. ReadPoFile trims each line
 * and picks its kind by its first characters; a Reader gathers the pieces of one entry and
 * remembers which string a continuation line belongs to. An entry reaches the caller's vector only
 * when a blank line, the start of the next one or the end of the file closes it. The first line
 * that fits no kind stops the reading.
 */
#include "tools/po_check/po_file.h"

#include <fstream>
#include <sstream>

namespace po_check {

namespace {

enum class Part { None, Context, Id, Plural, Text };

// The C string of a quoted line ("..."), its escapes undone; 0 when it is none.
int Unquote(const std::string& line, std::string& text) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open == std::string::npos || close <= open) {
        return 0;
    }
    text.clear();
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] != '\\' || i + 1 >= close) {
            text += line[i];
            continue;
        }
        const char escaped = line[++i];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
    return 1;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

struct Reader {
    std::vector<PoEntry>& Entries;
    PoEntry Current;
    Part Reading = Part::None;
    bool Started = false;

    void Finish() {
        // Line stays 0 until a msgctxt or msgid is read, so comments standing alone before a blank
        // line are dropped here instead of making an empty entry.
        if (Started && Current.Line != 0) {
            Entries.push_back(Current);
        }
        Current = PoEntry();
        Reading = Part::None;
        Started = false;
    }

    // A comment or a msgctxt/msgid after a translation starts the next entry.
    void Begin() {
        if (Reading == Part::Text) {
            Finish();
        }
        Started = true;
    }

    void Comment(const std::string& line) {
        Begin();
        if (line.rfind("#.", 0) == 0) {
            Current.Extracted.push_back(Trimmed(line.substr(2)));
        } else if (line.rfind("#,", 0) == 0) {
            std::stringstream flags(line.substr(2));
            std::string flag;
            while (std::getline(flags, flag, ',')) {
                Current.Flags.push_back(Trimmed(flag));
            }
        }
    }

    void Append(const std::string& text) {
        switch (Reading) {
            case Part::Context:
                Current.Context += text;
                break;
            case Part::Id:
                Current.Id += text;
                break;
            case Part::Text:
                Current.Texts.back() += text;
                break;
            case Part::Plural:
            case Part::None:
                break;
        }
    }

    int Keyword(const std::string& line, int number) {
        std::string text;
        if (!Unquote(line, text)) {
            return 0;
        }
        const std::string word = line.substr(0, line.find_first_of(" \t\""));
        if (word == "msgctxt" || word == "msgid") {
            // Has to run before Reading changes, because Begin tells from the old value whether a
            // translation has just ended.
            Begin();
            Reading = word == "msgid" ? Part::Id : Part::Context;
            Current.HasContext = Current.HasContext || word == "msgctxt";
            Current.Line = number;
        } else if (word == "msgid_plural") {
            // The plural's text is not kept: returning before Append drops this line, and Reading
            // makes Append drop its continuation lines.
            Reading = Part::Plural;
            return 1;
        } else if (word.rfind("msgstr", 0) == 0 && Reading != Part::None) {
            Reading = Part::Text;
            // Each msgstr opens its own string, which also guarantees Append a back() to extend.
            Current.Texts.emplace_back();
        } else {
            return 0;
        }
        Append(text);
        return 1;
    }
};

}  // namespace

bool PoEntry::HasFlag(const std::string& flag) const {
    for (const std::string& f : Flags) {
        if (f == flag) {
            return true;
        }
    }
    return false;
}

int ReadPoFile(const std::string& path, std::vector<PoEntry>& entries, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = path + ": cannot be read";
        return 0;
    }
    entries.clear();
    Reader reader{entries, PoEntry()};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.empty()) {
            reader.Finish();
        } else if (trimmed.rfind("#~", 0) == 0) {
            // Tested ahead of the other comments, since Comment could end the current entry and
            // start a new one.
            continue;
        } else if (trimmed[0] == '#') {
            reader.Comment(trimmed);
        } else if (trimmed[0] == '"') {
            std::string text;
            Unquote(trimmed, text);
            reader.Append(text);
        } else if (!reader.Keyword(trimmed, number)) {
            fault = path + ":" + std::to_string(number) + ": not a line of a catalogue";
            return 0;
        }
    }
    // The last entry may have no blank line after it.
    reader.Finish();
    return 1;
}

}  // namespace po_check

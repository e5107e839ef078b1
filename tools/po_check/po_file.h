// gettext's text catalogues (.po, .pot) read into their entries, for the build's checks.
#pragma once

#include <string>
#include <vector>

namespace po_check {

struct PoEntry {
    bool HasContext = false;
    std::string Context;
    std::string Id;
    std::vector<std::string> Texts;      // msgstr, or msgstr[0], msgstr[1], ...
    std::vector<std::string> Flags;      // from "#," lines: fuzzy, c-format, ...
    std::vector<std::string> Extracted;  // "#." lines: the comments for translators
    int Line = 0;                        // where its msgid stands

    std::string Key() const {  // as gettext looks it up
        return HasContext ? Context + '\x04' + Id : Id;
    }
    bool HasFlag(const std::string& flag) const;
};

// The entries of the file, obsolete ones ("#~") left out; 0 and a message when it cannot be
// read or a line is not of the format.
int ReadPoFile(const std::string& path, std::vector<PoEntry>& entries, std::string& fault);

}  // namespace po_check

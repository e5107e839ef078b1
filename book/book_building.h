// Book building: the game as a variation line in the text of variations.
#pragma once

#include <string>

#include "platform/text_catalog.h"

namespace book {

inline constexpr char VariationTextName[] = "gesamt.txt";
// A file's fault follows its name ("gesamt.txt nicht geschrieben"), in the message row.
inline constexpr char NotOpenedText[] =
    // TRANSLATORS: width 68, follows a file's name: the file could not be opened
    N_(" nicht ge\x94"
       "ffnet");  // " nicht geöffnet"
// TRANSLATORS: width 68, follows a file's name: the file could not be written
inline constexpr char NotWrittenText[] = N_(" nicht geschrieben");

// A file of book building that cannot be used: its name and the fault (NotOpenedText or
// NotWrittenText, looked up) shown, the error bell.
void RefuseFile(const std::string& name, const char* fault);
// "IB": the game as one line appended whole, or, when the file cannot take it, not at all.
void AppendGameLine();

}  // namespace book

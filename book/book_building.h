// Book building: the game as a variation line in the text of variations.
#pragma once

#include <string>

namespace book {

inline constexpr char VariationTextName[] = "gesamt.txt";
inline constexpr char NotOpenedText[] =
    " nicht ge\x94"
    "ffnet";  // " nicht geöffnet"
inline constexpr char NotWrittenText[] = " nicht geschrieben";

// A file of book building that cannot be used: its name and the fault shown, the error bell.
void RefuseFile(const std::string& name, const char* fault);
// "IB": the game as one line appended whole, or, when the file cannot take it, not at all.
void AppendGameLine();

}  // namespace book

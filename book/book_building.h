// Book building: the game as a variation line in the text of variations.
#pragma once

#include <cstdio>
#include <string>

namespace book {

inline constexpr char VariationTextName[] = "gesamt.txt";

void WriteTextLine(std::FILE* text, const std::string& line);  // the line and CR LF
void AppendGameLine();                                         // "IB"

}  // namespace book

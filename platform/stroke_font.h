// The stroke font of the title screen, scaled by the text size.
#pragma once

#include <string>

namespace platform {

extern const char* const TriplexGlyphs[96];  // codes 32..127, Hershey encoding

// Strokes of text with its reference point at (x, y): the left end of the text's cap height
// middle line (vertical centre) or of its cap line (top), as the alignment says.
void DrawStrokeText(int x, int y, const std::string& text, int size, bool top);
int StrokeTextWidth(const std::string& text, int size);

}  // namespace platform

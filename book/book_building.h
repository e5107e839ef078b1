// Book building: the game as a variation line, and evaluating a book file.
#pragma once

namespace book {

void AppendGameLine();    // "IB"
void EvaluateBookFile();  // "BEWERTE"

}  // namespace book

// "BEWERTE": the computer's score for every unevaluated variation of the book file gesamt.fbk.
#pragma once

namespace shell {

// Each record still marked 9999 is played from a new game and thought about; its score goes
// into the record and, with the variation, into gesamt.txt. Esc stops after the current one.
void EvaluateBookFile();

}  // namespace shell

// The computer's move: the book's, else the search's, played as a game move.
#pragma once

namespace record {

// One move for the computer, for whichever side is to move: the book answers first; without a
// book move the engine searches and its best move is played. The think's time goes on the clock.
void Think();
// The book step: 1 the book's move was played, 0 the book has none or its move was refused (the
// book is then closed for this game) and the search follows.
int PlayBookMove();

}  // namespace record

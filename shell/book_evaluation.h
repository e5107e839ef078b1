// "BEWERTE": the computer's score for every unevaluated variation of the book file gesamt.fbk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace shell {

// A variation's result: its score from white's view, or the half-move that was refused.
struct LineEvaluation {
    std::int16_t Value;
    std::int16_t RefusedAt;  // 0 when every whole move of the line was played
};

// gesamt.fbk, read and written in place; gesamt.txt is appended a whole line at a time.
struct EvaluationFiles {
    std::FILE* Book;
};

// Each record still marked 9999 is played from a new game and thought about; its score goes
// into the record and, with the variation, into gesamt.txt. Esc or the end of the program stops
// after the current one. Returns 1 when it ran to its end or was stopped, 0 when a file could
// not be opened, read or written: that is said in the message row and on standard error.
int EvaluateBookFile();

// The same in worker processes, each with its own program state: the book and the text end
// exactly as the serial run leaves them. Interrupted, it keeps every record already evaluated.
// Returns 1 when every waiting record was evaluated, 0 otherwise.
int EvaluateBookFileInWorkers(int workers);

// The line played on the game on the board and thought about, from search tables as at
// start-up, so that a variation's score depends on it alone and not on the one before it.
LineEvaluation EvaluateLine(const std::string& line);
// Record i's result into both files, its value and its line together or neither; 0 when either
// cannot be written, said as by EvaluateBookFile.
int StoreEvaluation(const EvaluationFiles& files, std::int32_t i, const std::string& line,
                    const LineEvaluation& result);
// Opens the book, writes the level line, starts a new game with the book off; 0 when either
// file cannot be opened or written, said as by EvaluateBookFile.
int BeginEvaluation(EvaluationFiles& files);
int EndEvaluation(EvaluationFiles& files);  // closes the book: 1 closed, 0 failed (said)

}  // namespace shell

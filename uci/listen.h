// Standard input while the engine is busy (a search or a perft). "isready" is answered at once and
// "stop" ends the work at once, whatever waits; "quit" ends a search and the program, and waits
// in line behind a perft, the last line read. A "ponderhit" is taken unless a go waits: then it
// is that go's. Every other line waits for the end of the work.
#pragma once

#include <string>

namespace uci {

enum class InputState { Waiting, Line, Ended };

// The next line of the input: Waiting when none is complete (block: wait for one where the
// input can), Ended at its end. Standard input, or a test's script.
extern InputState (*ReadLineDuringSearch)(std::string& line, bool block);
extern bool StopSeen;       // "stop", or "quit" during a search, arrived during the work
extern bool PonderHitSeen;  // "ponderhit" arrived for this work
// No further line is read: the input has ended, or a quit waits in line. A search that waits
// for "stop" then ends as if it had come.
extern bool InputEnded;

// New work, nothing seen yet: a search (quit ends it) or a perft (quit waits in line). A
// ponderhit kept before a go is taken by the work that go starts.
void StartListening(bool quitStops);
void Listen();              // takes every line waiting now
bool ListenUntilStopped();  // once the think is done: waits for a line; false if none can come
// After the work: the lines kept meanwhile, in the order they came, until a quit.
void HandleWaitingLines();
void ResetListening();  // nothing kept, nothing seen, the input open

}  // namespace uci

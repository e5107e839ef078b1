// Standard input while the engine is busy (a search or a perft): "isready" is answered at once,
// "stop", "quit" and "ponderhit" are taken, every other line waits for the end of the work, and
// so does every line after a waiting "go".
#pragma once

#include <string>

namespace uci {

// A line waiting on the input now; false when none is complete. Standard input, or a test's
// script. At the end of standard input it gives "quit".
extern bool (*ReadLineDuringSearch)(std::string& line);
extern bool StopSeen;       // "stop" or "quit" arrived during the work
extern bool PonderHitSeen;  // "ponderhit" arrived during the work

// New work, nothing seen yet; whether the end of standard input stops it as "quit".
void StartListening(bool inputEndStops);
void Listen();              // takes every line waiting now
bool ListenUntilStopped();  // once the work is done: waits for "stop"; false if it cannot wait
// After the work: the lines kept meanwhile, in the order they came, until a quit.
void HandleWaitingLines();

}  // namespace uci

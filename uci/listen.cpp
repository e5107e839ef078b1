/*
 * Takes in command lines while a search or other long work is running. Urgent words are answered
 * or turned into flags at once; the other lines are queued and handled in order by
 * HandleWaitingLines when the work is over. The work calls StartListening first, then polls with
 * Listen or blocks in ListenUntilStopped, and reads the flags itself, since nothing here
 * interrupts it.
 */
#include "uci/listen.h"

#include <deque>
#include <vector>

#include "platform/console.h"
#include "rules/fen.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

bool QuitStops = true;  // "quit" ends the work (a search) rather than waiting (a perft)
std::deque<std::string> WaitingLines;
int GoLinesWaiting = 0;  // of the waiting lines, those that start a go
bool Draining = false;   // the kept lines are being handled; a go among them leaves it to us

// A line that was cut is reported and dropped, and reading goes on with the next one.
InputState ReadConsoleLine(std::string& line, bool block) {
    for (;;) {
        if (!block && !platform::ConsoleLineReady()) {
            return InputState::Waiting;
        }
        if (!platform::ConsoleReadLine(line)) {
            return InputState::Ended;
        }
        if (!platform::ConsoleLineCut) {
            return InputState::Line;
        }
        ReplyLineCut();
    }
}

std::string FirstWord(const std::string& line) {
    const std::vector<std::string> words = rules::SplitWords(line);
    return words.empty() ? "" : words[0];
}

// GoLinesWaiting must change in step with the queue, because TakeLine decides by it whom a
// ponderhit is for.
void Keep(const std::string& line, const std::string& word) {
    GoLinesWaiting += word == "go" ? 1 : 0;
    WaitingLines.push_back(line);
    // Nothing after a quit is ever handled: the input is not read on.
    InputEnded = InputEnded || word == "quit";
}

void TakeLine(const std::string& line) {
    const std::string word = FirstWord(line);
    if (word == "isready") {
        Reply("readyok");
    } else if (word == "stop") {
        StopSeen = true;
    } else if (word == "quit" && QuitStops) {
        StopSeen = true;
        QuitSeen = true;
    } else if (word == "ponderhit" && GoLinesWaiting == 0) {
        PonderHitSeen = true;
    } else if (!word.empty()) {
        Keep(line, word);
    }
}

// A ponderhit that was kept ahead of the next go belongs to the work starting now.
void TakeKeptPonderHit() {
    for (auto it = WaitingLines.begin(); it != WaitingLines.end(); ++it) {
        const std::string word = FirstWord(*it);
        if (word == "go") {
            return;
        }
        if (word == "ponderhit") {
            PonderHitSeen = true;
            // Removed so that it is not handled a second time from the queue; the loop must end
            // here, as the iterator is no longer valid.
            WaitingLines.erase(it);
            return;
        }
    }
}

}  // namespace

InputState (*ReadLineDuringSearch)(std::string& line, bool block) = ReadConsoleLine;
bool StopSeen;
bool PonderHitSeen;
bool InputEnded;

// InputEnded is left alone: input that has ended stays ended for the next search.
void StartListening(bool quitStops) {
    QuitStops = quitStops;
    StopSeen = false;
    PonderHitSeen = false;
    TakeKeptPonderHit();
}

void Listen() {
    std::string line;
    // Stops reading at a stop, so later lines stay in the input.
    while (!StopSeen && !InputEnded) {
        const InputState state = ReadLineDuringSearch(line, false);
        if (state == InputState::Waiting) {
            return;
        }
        if (state == InputState::Ended) {
            InputEnded = true;
            return;
        }
        TakeLine(line);
    }
}

// Takes one line per call, so the caller can act on a flag before waiting again.
bool ListenUntilStopped() {
    if (InputEnded) {
        return false;
    }
    std::string line;
    const InputState state = ReadLineDuringSearch(line, true);
    if (state == InputState::Ended) {
        InputEnded = true;
    }
    if (state != InputState::Line) {
        return false;
    }
    TakeLine(line);
    return true;
}

void HandleWaitingLines() {
    // A handled go ends by calling this function again; the inner call returns and the outer loop
    // continues, which avoids nesting.
    if (Draining) {
        return;
    }
    Draining = true;
    while (!WaitingLines.empty() && !QuitSeen) {
        const std::string line = WaitingLines.front();
        // Removed before it is handled, so a go sees only the lines that came after it.
        WaitingLines.pop_front();
        GoLinesWaiting -= FirstWord(line) == "go" ? 1 : 0;
        HandleLine(line);
    }
    // After a quit the remaining lines are dropped unhandled.
    WaitingLines.clear();
    GoLinesWaiting = 0;
    Draining = false;
}

void ResetListening() {
    QuitStops = true;
    WaitingLines.clear();
    GoLinesWaiting = 0;
    Draining = false;
    StopSeen = false;
    PonderHitSeen = false;
    InputEnded = false;
}

}  // namespace uci

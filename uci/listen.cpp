#include "uci/listen.h"

#include <deque>
#include <vector>

#include "platform/console.h"
#include "rules/fen.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

bool InputEndStops = true;  // the end of the input stops the work as "quit" would

bool ReadConsoleLine(std::string& line) {
    if (!platform::ConsoleLineReady()) {
        return false;
    }
    if (!platform::ConsoleReadLine(line)) {
        if (!InputEndStops) {
            return false;
        }
        line = "quit";  // the input has ended: nobody is left to wait for the search
    }
    return true;
}

std::deque<std::string> WaitingLines;
int GoLinesWaiting = 0;  // of the waiting lines, those that start a go
bool Draining = false;   // the kept lines are being handled; a go among them leaves it to us

std::string FirstWord(const std::string& line) {
    const std::vector<std::string> words = rules::SplitWords(line);
    return words.empty() ? "" : words[0];
}

// Once a go waits, the lines after it wait too: a stop after it is meant for the work it starts.
void TakeLine(const std::string& line) {
    const std::string word = FirstWord(line);
    if (GoLinesWaiting > 0 || word == "go") {
        GoLinesWaiting += word == "go" ? 1 : 0;
        WaitingLines.push_back(line);
    } else if (word == "stop" || word == "quit") {
        StopSeen = true;
        QuitSeen = QuitSeen || word == "quit";
    } else if (word == "isready") {
        Reply("readyok");
    } else if (word == "ponderhit") {
        PonderHitSeen = true;
    } else if (!word.empty()) {
        WaitingLines.push_back(line);
    }
}

}  // namespace

bool (*ReadLineDuringSearch)(std::string& line) = ReadConsoleLine;
bool StopSeen;
bool PonderHitSeen;

void StartListening(bool inputEndStops) {
    InputEndStops = inputEndStops;
    StopSeen = false;
    PonderHitSeen = false;
}

void Listen() {
    std::string line;
    while (!StopSeen && ReadLineDuringSearch(line)) {
        TakeLine(line);
    }
}

bool ListenUntilStopped() {
    std::string line;
    if (ReadLineDuringSearch(line)) {
        TakeLine(line);
        return true;
    }
    if (ReadLineDuringSearch != ReadConsoleLine) {
        return false;
    }
    TakeLine(platform::ConsoleReadLine(line) ? line : "quit");
    return true;
}

void HandleWaitingLines() {
    if (Draining) {
        return;
    }
    Draining = true;
    while (!WaitingLines.empty() && !QuitSeen) {
        const std::string line = WaitingLines.front();
        WaitingLines.pop_front();
        GoLinesWaiting -= FirstWord(line) == "go" ? 1 : 0;
        HandleLine(line);
    }
    WaitingLines.clear();
    GoLinesWaiting = 0;
    Draining = false;
}

}  // namespace uci

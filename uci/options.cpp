#include "uci/options.h"

#include "uci/uci_loop.h"

namespace uci {

bool OwnBook = true;

namespace {

// 1 when the text is a check option's value, with the value in on; 0 otherwise.
int ReadCheck(const std::string& text, bool& on) {
    if (text != "true" && text != "false") {
        return 0;
    }
    on = text == "true";
    return 1;
}

}  // namespace

void SetOptionCommand(const std::vector<std::string>& words) {
    if (words.size() != 5 || words[1] != "name" || words[3] != "value") {
        ReplyError("setoption name <name> value <value>");
        return;
    }
    bool on = false;
    if (words[2] != "OwnBook" && words[2] != "Ponder") {
        ReplyError("unknown option '" + words[2] + "'");
    } else if (ReadCheck(words[4], on) == 0) {
        ReplyError(words[2] + " takes true or false");
    } else if (words[2] == "OwnBook") {
        OwnBook = on;
    }
    // "Ponder" tells the GUI that it may send "go ponder"; the engine ponders whenever it is sent.
}

void RegisterOptions() {
    RegisterOptionLine("option name OwnBook type check default true");
    RegisterOptionLine("option name Ponder type check default false");
}

void ResetOptions() {
    OwnBook = true;
}

}  // namespace uci

#include "uci/uci_loop.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "engine/search.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "rules/settings.h"
#include "shell/startup.h"
#include "uci/go.h"
#include "uci/perft.h"
#include "uci/position.h"

namespace uci {

std::ostream* ReplyStream = &std::cout;
bool QuitSeen;

namespace {

std::map<std::string, CommandHandler>& Commands() {
    static std::map<std::string, CommandHandler> table;
    return table;
}

std::map<std::string, CommandHandler>& GoModes() {
    static std::map<std::string, CommandHandler> table;
    return table;
}

std::vector<std::string>& OptionLines() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// A command that takes no arguments refuses any.
bool NoArguments(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        ReplyError("unexpected '" + words[1] + "' after " + words[0]);
        return false;
    }
    return true;
}

void UciCommand(const std::vector<std::string>& words) {
    if (!NoArguments(words)) {
        return;
    }
    Reply("id name Rochadix");
    Reply("id author the Rochadix developers");
    for (const std::string& line : OptionLines()) {
        Reply(line);
    }
    Reply("uciok");
}

void IsReadyCommand(const std::vector<std::string>& words) {
    if (NoArguments(words)) {
        Reply("readyok");
    }
}

void UciNewGameCommand(const std::vector<std::string>& words) {
    if (NoArguments(words)) {
        StartGame();
        engine::ClearSearchTables();
    }
}

void QuitCommand(const std::vector<std::string>& words) {
    if (NoArguments(words)) {
        QuitSeen = true;
    }
}

void GoCommand(const std::vector<std::string>& words) {
    const std::string mode = words.size() > 1 ? words[1] : "";
    const auto found = GoModes().find(mode);
    if (found == GoModes().end()) {
        ReplyError(mode.empty() ? "go needs a mode" : "unknown go mode '" + mode + "'");
        return;
    }
    found->second(words);
}

void RegisterRulesCommands() {
    RegisterCommand("uci", UciCommand);
    RegisterCommand("isready", IsReadyCommand);
    RegisterCommand("ucinewgame", UciNewGameCommand);
    RegisterCommand("quit", QuitCommand);
    RegisterCommand("go", GoCommand);
    RegisterCommand("position", PositionCommand);
    RegisterCommand("d", ShowPositionCommand);
    RegisterGoMode("perft", GoPerftCommand);
}

}  // namespace

void RegisterCommand(const std::string& word, CommandHandler handler) {
    Commands()[word] = handler;
}

void RegisterGoMode(const std::string& word, CommandHandler handler) {
    GoModes()[word] = handler;
}

void RegisterOptionLine(const std::string& line) {
    std::vector<std::string>& lines = OptionLines();
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
        lines.push_back(line);
    }
}

void RegisterCommands() {
    RegisterRulesCommands();
    RegisterEngineCommands();
}

void Reply(const std::string& line) {
    *ReplyStream << line << '\n' << std::flush;
}

void ReplyError(const std::string& what) {
    Reply("info string error: " + what);
}

void HandleLine(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return;
    }
    const auto found = Commands().find(words[0]);
    if (found == Commands().end()) {
        ReplyError("unknown command '" + words[0] + "'");
        return;
    }
    found->second(words);
}

int UciMain() {
    platform::UseHeadless();
    platform::HeadlessReset();
    platform::SetRealClock(true);
    shell::ResetProgram();
    // No speaker here: the beep of every played move would only pile up in the tone record.
    rules::SoundOn = false;
    StartGame();
    RegisterCommands();
    std::string line;
    while (!QuitSeen && platform::ConsoleReadLine(line)) {
        HandleLine(line);
    }
    return 0;
}

}  // namespace uci

/*
 * Runs the command loop: UciMain prepares the headless platform, resets the state, fills the
 * command tables, then reads a line at a time until a quit or the end of input. HandleLine splits
 * a line and calls the handler registered for its first word; go looks up its second word in a
 * table of its own. Handlers run to their end before the loop reads again, and answers leave
 * through Reply.
 */
#include "uci/uci_loop.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "devices/sound.h"
#include "engine/search.h"
#include "engine/strong_search.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/program_name.h"
#include "platform/surface.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "shell/startup.h"
#include "uci/go.h"
#include "uci/listen.h"
#include "uci/options.h"
#include "uci/perft.h"
#include "uci/position.h"
#include "uci/time_control.h"

namespace uci {

// Reply writes through this pointer without a test, so it must not be null.
std::ostream* ReplyStream = &std::cout;
bool QuitSeen;

namespace {

// The table is built on the first call, so a registration from any place finds it ready.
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
    Reply(std::string("id name ") + platform::ProgramName);
    Reply(std::string("id author the ") + platform::ProgramName + " developers");
    for (const std::string& line : OptionLines()) {
        Reply(line);
    }
    // uciok comes last because it tells the GUI that the list of options is complete.
    Reply("uciok");
}

void IsReadyCommand(const std::vector<std::string>& words) {
    if (NoArguments(words)) {
        Reply("readyok");
    }
}

void UciNewGameCommand(const std::vector<std::string>& words) {
    if (NoArguments(words)) {
        // This also makes the position valid again after a refused position line.
        StartGame();
        engine::ClearSearchTables();
        engine::ClearStrongSearch();
    }
}

void QuitCommand(const std::vector<std::string>& words) {
    if (NoArguments(words)) {
        // Only a flag: UciMain leaves its loop once the handler has returned.
        QuitSeen = true;
    }
}

// A go whose first word names no mode of its own is a search.
void GoCommand(const std::vector<std::string>& words) {
    // "go perft 5" finds its mode under "perft"; "go depth 5" finds none under "depth" and falls
    // back to the default entry, as a bare go does at once.
    auto found = GoModes().find(words.size() > 1 ? words[1] : "");
    if (found == GoModes().end()) {
        found = GoModes().find("");
    }
    if (found != GoModes().end()) {
        found->second(words);
    }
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
    // Registering the same text twice leaves one line, but a changed default or range would add a
    // second line for that option.
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
        lines.push_back(line);
    }
}

void RegisterCommands() {
    RegisterRulesCommands();
    RegisterEngineCommands();
}

std::string Printable(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text.substr(0, EchoLimit)) {
        // Where char is signed, bytes from 0x80 up would be negative and the shift would index
        // outside hex. A tab becomes \x09, and the backslash is escaped too, so an escape cannot
        // be confused with typed text.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    // The limit counts bytes before escaping, so the result can be about four times as long.
    return text.size() > EchoLimit ? out + "..." : out;
}

// The flush matters when output goes to a pipe: a buffered answer would leave the GUI waiting.
void Reply(const std::string& line) {
    *ReplyStream << line << '\n' << std::flush;
}

void ReplyError(const std::string& what) {
    Reply("info string error: " + Printable(what));
}

void ReplyLineCut() {
    ReplyError("line longer than " + std::to_string(platform::ConsoleLineLimit) + " bytes ignored");
}

void HandleLine(const std::string& line) {
    const std::vector<std::string> words = rules::SplitWords(line);
    if (words.empty()) {
        return;
    }
    const auto found = Commands().find(words[0]);
    if (found == Commands().end()) {
        ReplyError("unknown command '" + words[0] + "'");
        return;
    }
    // The handler gets the command word as well, so its arguments start at words[1].
    found->second(words);
}

void ResetUci() {
    shell::ResetProgram();
    // No speaker here: the beep of every played move would only pile up in the tone record.
    devices::SoundOn = false;
    QuitSeen = false;
    ResetOptions();
    ResetListening();
    ResetTimeControl();
    ResetGo();
    StartGame();
}

int UciMain() {
    platform::UseHeadless();
    platform::HeadlessReset();
    // DeadlinePassed compares platform::Milliseconds() with the deadline, so thinking times need a
    // clock that really runs.
    platform::SetRealClock(true);
    platform::ScreenShown = false;
    ResetUci();
    RegisterCommands();
    std::string line;
    // QuitSeen is tested first, so no further read can block after a quit.
    while (!QuitSeen && platform::ConsoleReadLine(line)) {
        // A cut line is not run: a position line without its last moves could still be valid and
        // set the wrong position.
        if (platform::ConsoleLineCut) {
            ReplyLineCut();
        } else {
            HandleLine(line);
        }
    }
    return 0;
}

}  // namespace uci

#include "record/pgn_write.h"

#include <cstdio>
#include <vector>

#include "engine/level.h"
#include "platform/files.h"
#include "platform/program_name.h"
#include "platform/text_catalog.h"
#include "record/game_analysis.h"
#include "rules/fen.h"
#include "rules/make_move.h"
#include "rules/record_move.h"
#include "rules/san.h"
#include "screen/info_panels.h"

namespace record {

bool MovedByComputer[rules::GameRecordSize + 1];

namespace {

// TRANSLATORS: ASCII, the game file's name for the person when $USER is unset
inline constexpr char PersonName[] = N_("Spieler");
// The reasons the game ended under a rule of its own, as the result line says them, in ASCII.
// TRANSLATORS: ASCII, the game file's comment: drawn after 50 half-moves (25 each) without
// capture or pawn move
inline constexpr char FiftyMoveComment[] = N_("Remis (50 Zuege-Regel)");
inline constexpr char RepetitionComment[] = N_("3xStellungswiederholung");
inline constexpr char DeadPositionComment[] = N_("Remis (Materialmangel)");
inline constexpr char GameTooLongComment[] = N_("Partie zu lang");
inline constexpr char OpenResult[] = "*";
inline constexpr char EndedTermination[] = "normal";  // by the rules, whichever rule it was
inline constexpr char OpenTermination[] = "unterminated";
inline constexpr int LineLength = 80;
inline constexpr char FirstPrintable = ' ';
inline constexpr char Delete = '\x7f';

bool SideToMoveInCheck() {
    return rules::SideToMove == rules::White
               ? rules::IsAttacked(rules::WhiteKingSquare, rules::Black) == 1
               : rules::IsAttacked(rules::BlackKingSquare, rules::White) == 1;
}

// In words, why the game ended under a rule of its own; empty for mate, stalemate and open games.
std::string EndReason() {
    if (rules::FiftyMoveDraw) {
        return platform::Tr(FiftyMoveComment);
    }
    if (rules::RepetitionDraw) {
        return platform::Tr(RepetitionComment);
    }
    if (rules::GameOver && rules::DeadPosition()) {
        return platform::Tr(DeadPositionComment);
    }
    return rules::GameTooLong ? platform::Tr(GameTooLongComment) : "";
}

// The side of half-move k (1-based).
rules::Side SideOf(int k) {
    const bool first = (k % 2 == 1);
    return first ? rules::StartSide : static_cast<rules::Side>(-rules::StartSide);
}

// The side's last half-move, 0 before its first.
int LastHalfMoveOf(rules::Side side) {
    int last = 0;
    for (int k = 1; k <= rules::HistoryIndex; ++k) {
        last = SideOf(k) == side ? k : last;
    }
    return last;
}

// Who played the side's last half-move: a game file names one player a side, and the loader
// takes a side named as the computer for the computer's. Before the side's first move, the
// opponent of whoever played the other side; in a game without moves the person has white.
std::string SideName(rules::Side side) {
    const int last = LastHalfMoveOf(side);
    if (last > 0) {
        return MovedByComputer[last] ? platform::ProgramName : PlayerName();
    }
    const int other = LastHalfMoveOf(static_cast<rules::Side>(-side));
    const bool computer = other > 0 ? !MovedByComputer[other] : side == rules::Black;
    return computer ? platform::ProgramName : PlayerName();
}

// The thinking time of half-move k from the clock record, as h:mm:ss.
std::string ElapsedComment(int k) {
    const std::int32_t before = k > 2 ? rules::ClockRecord[k - 2] : 0;
    std::int32_t seconds = (rules::ClockRecord[k] - before) / 100;
    seconds = seconds < 0 ? 0 : seconds;
    char text[40];
    std::snprintf(text, sizeof text, "{[%%emt %d:%02d:%02d]}", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

// A comment around the text; a brace of a translated text would end it early.
std::string Braced(const std::string& text) {
    std::string comment(1, '{');
    for (const char c : text) {
        if (c != '{' && c != '}') {
            comment += c;
        }
    }
    comment += '}';
    return comment;
}

// After the last half-move n: a hint given there, and each side's average loss.
void AnalysisTokens(int n, std::vector<std::string>& tokens) {
    if (!HintComment(n).empty()) {
        tokens.push_back(Braced(HintComment(n)));
    }
    if (!AverageLossText().empty()) {
        tokens.push_back(Braced(AverageLossText()));
    }
}

// The moves, the reason the game ended as a comment, the result.
std::vector<std::string> MoveTokens(const std::string& result) {
    std::vector<std::string> tokens;
    const std::vector<std::string> sans = rules::GameSan();
    int number = rules::StartMoveNumber;
    for (std::size_t i = 0; i < sans.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const bool white = SideOf(k) == rules::White;
        const std::string hint = HintComment(k - 1);
        if (!hint.empty()) {
            tokens.push_back(Braced(hint));
        }
        if (white) {
            tokens.push_back(std::to_string(number) + ".");
        } else {
            // After a comment black's move carries its number again.
            tokens.push_back(std::to_string(number) + "...");
            ++number;
        }
        tokens.push_back(sans[i]);
        if (!MoveNag(k).empty()) {
            tokens.push_back(MoveNag(k));
        }
        tokens.push_back(ElapsedComment(k));
        if (!EvalCommand(k).empty()) {
            tokens.push_back(Braced(EvalCommand(k)));
        }
    }
    AnalysisTokens(static_cast<int>(sans.size()), tokens);
    const std::string reason = EndReason();
    if (!reason.empty()) {
        tokens.push_back(Braced(reason));
    }
    tokens.push_back(result);
    return tokens;
}

std::string Wrapped(const std::vector<std::string>& tokens) {
    std::string text;
    std::size_t line = 0;
    for (const std::string& token : tokens) {
        if (line > 0 && line + 1 + token.size() > LineLength) {
            text += '\n';
            line = 0;
        } else if (line > 0) {
            text += ' ';
            ++line;
        }
        text += token;
        line += token.size();
    }
    return text + "\n";
}

}  // namespace

std::string PgnTag(const std::string& name, const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return "[" + name + " \"" + escaped + "\"]\n";
}

// A control byte in a tag would end its line for other readers.
std::string PlayerName() {
    std::string name;
    for (const char c : platform::EnvironmentText("USER")) {
        if (static_cast<unsigned char>(c) >= FirstPrintable && c != Delete) {
            name += c;
        }
    }
    return name.empty() ? platform::Tr(PersonName) : name;
}

std::string GameResult() {
    if (rules::LegalMoves().empty()) {
        if (!SideToMoveInCheck()) {
            return "1/2-1/2";
        }
        return rules::SideToMove == rules::White ? "0-1" : "1-0";
    }
    if (rules::FiftyMoveDraw || rules::RepetitionDraw || (rules::GameOver && !rules::GameTooLong)) {
        return "1/2-1/2";
    }
    return OpenResult;
}

bool GameEnded() {
    return rules::GameTooLong || GameResult() != OpenResult;
}

std::string GamePgn() {
    const std::string result = GameResult();
    std::string text = PgnTag("Event", platform::ProgramName) + PgnTag("Site", "?") +
                       PgnTag("Date", platform::DateText()) + PgnTag("Round", "-") +
                       PgnTag("White", SideName(rules::White)) +
                       PgnTag("Black", SideName(rules::Black)) + PgnTag("Result", result);
    if (!rules::StartFen.empty()) {
        text += PgnTag("FEN", rules::StartFen);
    }
    text += PgnTag("PlyCount", std::to_string(rules::HistoryIndex));
    if (!rules::StartFen.empty()) {
        text += PgnTag("SetUp", "1");
    }
    text += PgnTag("Stufe", engine::LevelText());
    text += PgnTag("Termination", result == OpenResult ? OpenTermination : EndedTermination);
    return text + "\n" + GameMoves(result) + "\n";
}

std::string GameMoves(const std::string& result) {
    return Wrapped(MoveTokens(result));
}

}  // namespace record

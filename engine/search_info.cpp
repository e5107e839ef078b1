/*
 * Formats the state of the search as text and puts it into the panel's fields. The functions that
 * return strings draw nothing; the Show functions pass such strings, or times, on to the screen.
 * Most values are read at the moment of the call from shared state such as NodeCount, ThinkStart,
 * MoveStack and row 0 of the best line, so a call shows whatever the search has reached by then.
 */
#include "engine/search_info.h"

#include <algorithm>
#include <cstdlib>

#include "engine/score.h"
#include "engine/search.h"
#include "engine/think.h"
#include "platform/clock.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "rules/notation.h"
#include "screen/panels.h"

namespace engine {

namespace {

using screen::StylePlain;

// A mate's distance in moves, negative when the side to move is mated: up to 4 characters.
// TRANSLATORS: width 11, the side to move mates (or, with a minus, is mated) in so many moves
constexpr char MateInText[] = N_("Matt in %d");

// Hundredths as pawns with two decimals, right-aligned in width characters.
std::string Pawns(int s, std::size_t width) {
    // The sign is added separately because the whole part alone would lose it: -5 becomes -0.05,
    // although -5 / 100 is 0.
    const int a = std::abs(s);
    std::string text = std::to_string(a / 100) + "." + TwoDigits(a % 100);
    if (s < 0) {
        text = "-" + text;
    }
    // Text longer than width is kept whole, not cut.
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

void Show(const screen::Field& f, const std::string& text) {
    screen::TextField(f, text, StylePlain);
}

const screen::Field& ClockField() {
    return rules::RootSide == rules::White ? screen::WhiteClockField : screen::BlackClockField;
}

std::int32_t ClockTotal() {
    return rules::RootSide == rules::White ? rules::WhiteClockTotal : rules::BlackClockTotal;
}

}  // namespace

std::string TwoDigits(int k) {
    std::string text = std::to_string(k);
    return text.size() < 2 ? "0" + text : text;
}

std::string ScoreText(std::int16_t s) {
    const int a = std::abs(static_cast<int>(s));
    if (a >= MateShownScore) {
        return platform::Tr(MateText);
    }
    if (a > MateBound) {
        // Two neighbouring scores share a move number: 31997 and 31996 both give 1, 31995 gives 2.
        // Scores from MateShownScore up would give 0 or less and have been handled above.
        const int k = (MateValue + 1 - a) / 2 - 1;
        return platform::Format(platform::Tr(MateInText), s < 0 ? -k : k);
    }
    // Either width leaves a column for the minus: 999 becomes 9.99 in 5 characters, 1000 becomes
    // 10.00 in 6.
    return Pawns(s, a <= 999 ? 5 : 6);
}

std::string WindowText(const std::string& prefix, std::int16_t lo, std::int16_t hi) {
    // Seven characters hold even the full window's lower end, -320.00, so the brackets keep their
    // places.
    return prefix + "[" + Pawns(lo, 7) + "|" + Pawns(hi, 7) + "]";
}

std::string RootMoveText(int i) {
    const rules::Move& m = rules::MoveStack[i];
    // The piece is read from the From square, so the text is right only while the move has not
    // been made on the board.
    std::string text(1, rules::PieceLetters[std::abs(rules::Board[m.From])]);
    text += rules::SquareName(m.From, true);
    text += m.Captured != 0 ? "x" : "-";
    text += rules::SquareName(m.To, true);
    if (m.Promotion != 0) {
        text += rules::PieceLetters[m.Promotion];
    }
    return text;
}

std::string BestLineText(int w) {
    std::string text;
    // A move takes 5 characters with its space, and one is added only while at least 6 are free.
    // With w = 20 the text grows to 5, 10 and 15 and stops there. The bound on k comes first so
    // that the row is not read past its end.
    for (int k = 0; k < rules::MaxPly && PrincipalVariation[0][k].From != 0 &&
                    static_cast<int>(text.size()) <= w - 6;
         ++k) {
        text += rules::SquareName(PrincipalVariation[0][k].From, true);
        text += rules::SquareName(PrincipalVariation[0][k].To, true);
        text += ' ';
    }
    return text;
}

std::string RootCounterText(int n) {
    return "(01|" + TwoDigits(n) + ")";
}

std::int32_t NodesPerSecond(std::int32_t t) {
    // The product needs 64 bits: beyond 21474836 nodes, NodeCount * 100 no longer fits in 32. As
    // the divisor, t must not be 0.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(NodeCount) * 100 / t);
}

void ShowScore(std::int16_t s, const screen::Field& f, std::uint8_t style) {
    screen::TextField(f, ScoreText(s), style);
}

void ShowWindow(const std::string& prefix, std::int16_t lo, std::int16_t hi, const screen::Field& f,
                std::uint8_t style) {
    screen::TextField(f, WindowText(prefix, lo, hi), style);
}

void ShowNodes() {
    Show(screen::NodesField, std::to_string(NodeCount));
    const std::int32_t t = platform::ElapsedTime(ThinkStart, platform::ClockNow());
    Show(screen::NodesPerSecondField, std::to_string(NodesPerSecond(t)));
}

void ShowRootMove(int i, const screen::Field& f, std::uint8_t style) {
    screen::TextField(f, RootMoveText(i), style);
}

void ShowBestLine(const screen::Field& f, std::uint8_t style) {
    screen::TextField(f, BestLineText(f.Width), style);
}

void ShowEvaluation(std::int16_t s) {
    ShowScore(s, screen::EvaluationField, StylePlain);
}

void ShowSearchWindow(const std::string& prefix, std::int16_t lo, std::int16_t hi) {
    ShowWindow(prefix, lo, hi, screen::WindowField, StylePlain);
}

void ShowIterationStart(int j, int n, std::int16_t alpha, std::int16_t beta) {
    std::string depth = std::to_string(j);
    if (depth.size() < 2) {
        depth.insert(0, 1, ' ');
    }
    Show(screen::DepthField, depth);
    ShowSearchWindow("", alpha, beta);
    Show(screen::RootCounterField, RootCounterText(n));
}

void ShowRootMoveNumber(int i) {
    // Root moves are indexed from 0 but numbered from 01 on the panel.
    Show(screen::RootNumberField, TwoDigits(i + 1));
    ShowRootMove(i, screen::RootMoveField, StylePlain);
}

void ShowCurrentBestLine() {
    ShowBestLine(screen::BestLineField, StylePlain);
}

void ClearBestLine() {
    Show(screen::BestLineClearField, "");
}

void ShowThinkTime(const screen::Field& f) {
    screen::ShowTime(f, platform::ElapsedTime(ThinkStart, platform::ClockNow()), StylePlain);
}

void ClearThinkTimes() {
    for (const screen::Field& f :
         {screen::BestTimeField, screen::SettledTimeField, screen::ThinkTimeField}) {
        screen::ShowTime(f, 0, StylePlain);
    }
}

void ShowEvaluationText(const char* text) {
    Show(screen::EvaluationTextField, platform::Tr(text));
}

void ShowResultLine(const char* text) {
    screen::TextField(screen::ResultField, platform::Tr(text), StylePlain);
}

void ShowRunningClock(std::int32_t now) {
    // The stored total is only read, never advanced, so repeated polls do not count the same time
    // twice.
    const std::int32_t t = ClockTotal() + platform::ElapsedTime(rules::LastMoveStamp, now);
    screen::ShowTime(ClockField(), t, StylePlain);
}

void ShowClockTotal() {
    // Nothing is added for time still running, so the think shows here only once it has been
    // booked into the total.
    screen::ShowTime(ClockField(), ClockTotal(), StylePlain);
}

}  // namespace engine

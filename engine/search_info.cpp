#include "engine/search_info.h"

#include <algorithm>
#include <cstdlib>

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

// Hundredths as pawns with two decimals, right-aligned in width characters.
std::string Pawns(int s, std::size_t width) {
    const int a = std::abs(s);
    std::string text = std::to_string(a / 100) + "." + TwoDigits(a % 100);
    if (s < 0) {
        text = "-" + text;
    }
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

void Field(int c, int r, const std::string& text, std::uint8_t w) {
    screen::TextField(InfoX, InfoY, c, r, text, StylePlain, w);
}

int ClockColumn() {
    return rules::RootSide == rules::White ? 6 : 16;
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
    if (a >= 31998) {
        return "Matt";
    }
    if (a > 30000) {
        const int k = (32001 - a) / 2 - 1;
        return std::string("Matt in ") + (s < 0 ? "-" : "") + std::to_string(k);
    }
    return Pawns(s, a <= 999 ? 5 : 6);
}

std::string WindowText(const std::string& prefix, std::int16_t lo, std::int16_t hi) {
    return prefix + "[" + Pawns(lo, 7) + "|" + Pawns(hi, 7) + "]";
}

std::string RootMoveText(int i) {
    const rules::Move& m = rules::MoveStack[i];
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
    return static_cast<std::int32_t>(static_cast<std::int64_t>(NodeCount) * 100 / t);
}

void ShowScore(std::int16_t s, int x0, int y0, int c, int r, std::uint8_t style, std::uint8_t w) {
    screen::TextField(x0, y0, c, r, ScoreText(s), style, w);
}

void ShowWindow(const std::string& prefix, std::int16_t lo, std::int16_t hi, int x0, int y0, int c,
                int r, std::uint8_t style, std::uint8_t w) {
    screen::TextField(x0, y0, c, r, WindowText(prefix, lo, hi), style, w);
}

void ShowNodes() {
    Field(9, 8, std::to_string(NodeCount), 11);
    const std::int32_t t = platform::ElapsedTime(ThinkStart, platform::ClockNow());
    Field(31, 8, std::to_string(NodesPerSecond(t)), 7);
}

void ShowRootMove(int i, int x0, int y0, int c, int r, std::uint8_t style, std::uint8_t w) {
    screen::TextField(x0, y0, c, r, RootMoveText(i), style, w);
}

void ShowBestLine(int x0, int y0, int c, int r, std::uint8_t style, std::uint8_t w) {
    screen::TextField(x0, y0, c, r, BestLineText(w), style, w);
}

void ShowEvaluation(std::int16_t s) {
    ShowScore(s, InfoX, InfoY, 51, 5, StylePlain, 13);
}

void ShowSearchWindow(const std::string& prefix, std::int16_t lo, std::int16_t hi) {
    ShowWindow(prefix, lo, hi, InfoX, InfoY, 21, 6, StylePlain, 19);
}

void ShowIterationStart(int j, int n, std::int16_t alpha, std::int16_t beta) {
    std::string depth = std::to_string(j);
    if (depth.size() < 2) {
        depth.insert(0, 1, ' ');
    }
    Field(32, 5, depth, 3);
    ShowSearchWindow("", alpha, beta);
    Field(17, 5, RootCounterText(n), 7);
}

void ShowRootMoveNumber(int i) {
    Field(18, 5, TwoDigits(i + 1), 2);
    ShowRootMove(i, InfoX, InfoY, 8, 5, StylePlain, 8);
}

void ShowCurrentBestLine() {
    ShowBestLine(InfoX, InfoY, 5, 7, StylePlain, 74);
}

void ClearBestLine() {
    Field(5, 7, "", 71);
}

void ShowThinkTime(int column) {
    screen::ShowTime(InfoX, InfoY, column, 8,
                     platform::ElapsedTime(ThinkStart, platform::ClockNow()), StylePlain, 8);
}

void ClearThinkTimes() {
    for (int column : {45, 54, 63}) {
        screen::ShowTime(InfoX, InfoY, column, 8, 0, StylePlain, 8);
    }
}

void ShowEvaluationText(const std::string& text) {
    Field(51, 5, text, 11);
}

void ShowResultLine(const std::string& text) {
    screen::TextField(436, 62, 2, 28, text, StylePlain, 23);
}

void ShowRunningClock(std::int32_t now) {
    const std::int32_t t = ClockTotal() + platform::ElapsedTime(rules::LastMoveStamp, now);
    screen::ShowTime(436, 30, ClockColumn(), 2, t, StylePlain, 8);
}

void ShowClockTotal() {
    screen::ShowTime(436, 30, ClockColumn(), 2, ClockTotal(), StylePlain, 8);
}

}  // namespace engine

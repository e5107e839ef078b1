// The information panel while the computer thinks, and the thinking side's running clock.
// The engine writes to the screen only through these.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_catalog.h"
#include "screen/layout.h"

namespace engine {

// The game's end as the panel names it; "Matt" and "Patt" also stand in the evaluation field.
// TRANSLATORS: width 11, the side to move is mated
inline constexpr char MateText[] = N_("Matt");
// TRANSLATORS: width 11, the side to move has no move and is not in check
inline constexpr char StalemateText[] = N_("Patt");
// TRANSLATORS: width 23, the result line under the move list
inline constexpr char CheckmateText[] = N_("Schachmatt");

std::string ScoreText(std::int16_t s);  // "Matt", "Matt in k", or the score in pawns
std::string WindowText(const std::string& prefix, std::int16_t lo, std::int16_t hi);
std::string RootMoveText(int i);              // MoveStack entry i, e.g. Sg1-f3 or Bg7xh8D
std::string BestLineText(int w);              // row 0 of the best line, e2e4 e7e5 ...
std::string RootCounterText(int n);           // (01|34)
std::string TwoDigits(int k);                 // 07, 12
std::int32_t NodesPerSecond(std::int32_t t);  // NodeCount per t hundredths

void ShowScore(std::int16_t s, const screen::Field& f, std::uint8_t style);
void ShowWindow(const std::string& prefix, std::int16_t lo, std::int16_t hi, const screen::Field& f,
                std::uint8_t style);
void ShowNodes();
void ShowRootMove(int i, const screen::Field& f, std::uint8_t style);
void ShowBestLine(const screen::Field& f, std::uint8_t style);  // as much as the width holds

// The driver's fields, at their places in the panel.
void ShowEvaluation(std::int16_t s);
void ShowSearchWindow(const std::string& prefix, std::int16_t lo, std::int16_t hi);
// The depth, the window and the root-move counter with n moves.
void ShowIterationStart(int j, int n, std::int16_t alpha, std::int16_t beta);
void ShowRootMoveNumber(int i);  // before root move i: its number and the move
void ShowCurrentBestLine();
void ClearBestLine();
void ShowThinkTime(const screen::Field& f);  // time since ThinkStart in one of the three fields
void ClearThinkTimes();
void ShowEvaluationText(const char* text);  // MateText or StalemateText, looked up
void ShowResultLine(const char* text);      // CheckmateText or StalemateText, looked up
void ShowRunningClock(std::int32_t now);    // the thinking side's clock, still running
void ShowClockTotal();                      // the thinking side's clock after the think

}  // namespace engine

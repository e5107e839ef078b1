// The game as one PGN game in export format, the way other chess programs read it.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace record {

// Half-move k was played by the computer (true) or by the person (false).
extern bool MovedByComputer[rules::GameRecordSize + 1];

std::string GameResult();  // "1-0", "0-1", "1/2-1/2", or "*" for a game that goes on
bool GameEnded();          // mated, stalemated, drawn or too long
std::string GamePgn();     // tags, moves with their thinking times, result; lines of <= 80
std::string PlayerName();  // $USER, or "Spieler"
// [NAME "VALUE"] and its line feed, with " and \ in the value escaped.
std::string PgnTag(const std::string& name, const std::string& value);
// The movetext alone: moves with their times and annotations, the closing comments, the result.
std::string GameMoves(const std::string& result);

}  // namespace record

// What the analysis and the hints found, by position of the game, and what the game's half-moves
// lost by it: the marks "?!", "?", "??", the scores for the game file and the graph.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"

namespace record {

// A half-move's loss against the best move, in centipawns, from which it is marked. Scores are
// capped at MateCap first, so that a won game's wobbles and the distance to a mate mark nothing.
inline constexpr std::int16_t DubiousLoss = 50;   // "?!", $6
inline constexpr std::int16_t MistakeLoss = 100;  // "?", $2
inline constexpr std::int16_t BlunderLoss = 300;  // "??", $4
inline constexpr std::int16_t MateCap = 1000;

struct PositionNote {
    bool Analysed;
    std::int16_t Score;      // white's view
    rules::Move Best;        // From 0: no legal move
    std::string Hint;        // the hint given here in SAN, "" for none
    std::int16_t HintScore;  // the side to move's view
};

// Entry k: the position after half-move k (0 the start).
extern PositionNote PositionNotes[rules::GameRecordSize + 1];
// True while "PA" replays the game's positions: the board is not the game then.
extern bool AnalysingGame;

void ResetGameAnalysis();     // no note anywhere, no analysis running
void ForgetNotesFrom(int k);  // positions k and later are no longer the game's
// Half-move k's loss in centipawns (0 for the best move found), or -1 when either position
// around it was not analysed.
std::int16_t MoveLoss(int k);
std::string MoveMark(int k);  // "?!", "?", "??" or ""
std::string MoveNag(int k);   // "$6", "$2", "$4" or ""
// The score after half-move k as other tools read it: "[%eval 0.23]", "[%eval #-3]"; "" when
// not analysed or the game ended there without a move.
std::string EvalCommand(int k);
// Each side's average loss over its analysed half-moves, "" when none was analysed.
std::string AverageLossText();
std::string HintComment(int k);  // "Tipp: Nf3 (0.25)" for a hint at position k, or ""

// The scores after half-moves 0 .. n in centipawns from white's view, capped at MateCap, for
// the graph; false where not analysed.
bool CappedScore(int k, std::int16_t& score);

// "PA": every position of the game, start to end, searched to the level's limit with the progress
// in the search panel; a key stops it and keeps what is done. The marks then show in the list.
void AnalyseGame();
// "TIPP": the best move of the position for a second, shown with its score; 1 found, 0 none
// (the game is over). The move as the command field takes it goes to text.
int GiveHint(std::string& text);

}  // namespace record

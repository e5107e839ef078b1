// Static evaluation from the side to move's view, with check and king-capture recognition.
#pragma once

#include <cstdint>

#include "engine/score.h"
#include "rules/game_state.h"

namespace engine {

extern const std::int16_t CentreTable[120];  // also read by the move ordering
extern const std::int16_t PawnTable[120];    // white's view; black reads the mirrored rank
extern std::int16_t InCheck;                 // the side to move's king is attacked

// The search line's repetition test near the root writes PositionHistory entries that belong to
// the game; the entry overwritten at plies 0..2 is kept here and put back when the node is left.
extern std::int16_t HistoryBackupEntry[3];  // entry overwritten at that ply, 0 for none
extern rules::BoardArray HistoryBackup[3];

std::int16_t Evaluate(std::int16_t alpha, std::int16_t beta, rules::Side side);
// Evaluate for a node the search enters by one of its own moves, from a node whose king tests
// found the mover's opponent not attacked; moverWasInCheck is that node's InCheck. The king
// tests then look only where the move changed something.
std::int16_t EvaluateAfterSearchMove(std::int16_t alpha, std::int16_t beta, rules::Side side,
                                     bool moverWasInCheck);
void RestoreHistoryEntry(int ply);  // puts back the entry the evaluation at ply overwrote
// The game position's own value: the root collapsed to ply 0, the full window, the side to
// move. Its repetition test leaves the position in the game's history, where a search from this
// root reads it, until RestoreHistoryEntry(0).
std::int16_t EvaluateRoot();
std::int16_t StaticEvaluation();  // EvaluateRoot with the game's history put back at once

}  // namespace engine

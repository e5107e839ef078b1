// How many legal moves the side to move has, counted without listing them: the same number as
// the moves of GenerateMoves(1) that leave the mover's king unattacked. Perft's last ply.
#pragma once

namespace rules {

int CountLegalMoves();  // reads the Board, the piece sets, EpTarget[Ply] and TouchCount

}  // namespace rules

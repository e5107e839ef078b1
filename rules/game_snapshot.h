// A copy of the whole game state, so that a procedure can work on the one Board and leave the
// game exactly as it found it.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_state.h"

namespace rules {

struct GameSnapshot {
    BoardArray Board;
    Side SideToMove, RootSide, StartSide;
    Square WhiteKingSquare, BlackKingSquare;
    std::int16_t TouchCount[99];
    std::int16_t HasCastled[3];
    std::int16_t Ply, HistoryIndex, ReplayEnd, MoveCount, StartMoveNumber;
    std::uint8_t ReversibleCount;
    std::uint8_t ReversibleHistory[HistorySize];
    BoardArray PositionHistory[256];
    bool GameOver, FiftyMoveDraw, RepetitionDraw, RepetitionFound, GameTooLong;
    std::string GameMoveText, StartFen;
    std::int32_t StartHalfMoves;
    std::int16_t EpTarget[MaxPly + 1];
    std::int16_t ListStart[MaxPly + 2];
    std::int16_t MaterialBalance[MaxPly + 1];
    std::int16_t NonPawnMaterial[MaxPly + 1];
    std::int16_t ArrivalSquare[MaxPly + 1];
    Move GameRecord[GameRecordSize + 1];
    std::int32_t ClockRecord[GameRecordSize + 1];
    std::int32_t WhiteClockTotal, BlackClockTotal, LastMoveStamp;
};

void SaveGameState(GameSnapshot& snapshot);
void RestoreGameState(const GameSnapshot& snapshot);

}  // namespace rules

/*
 * Copies the live game state into a GameSnapshot and back again. A single list of fields in
 * Exchange serves both directions, so saving and restoring cannot drift apart; a field added to
 * the snapshot must be entered there to be carried at all. Restoring overwrites the listed globals
 * and leaves the snapshot unchanged, so one snapshot can be restored repeatedly.
 */
#include "rules/game_snapshot.h"

#include <type_traits>

#include "rules/fen.h"

namespace rules {

namespace {

// Built-in arrays cannot be assigned, so they are copied element by element, recursing through
// further dimensions. Both sides share T, so a field whose type or array length differs from the
// live one does not compile.
template <class T>
void Copy(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) {
            Copy(to[i], from[i]);
        }
    } else {
        to = from;
    }
}

// Copies every field one way: into the snapshot (save) or back into the live state.
template <bool save, class Snapshot>
void Exchange(Snapshot& s) {
    // The references keep arrays from decaying to pointers, which would lose their length.
    auto field = [](auto& saved, auto& live) {
        // The choice is made at compile time because a restore passes a const snapshot, for which
        // the saving branch could not compile.
        if constexpr (save) {
            Copy(saved, live);
        } else {
            Copy(live, saved);
        }
    };
    field(s.Board, Board);
    field(s.SideToMove, SideToMove);
    field(s.RootSide, RootSide);
    field(s.StartSide, StartSide);
    field(s.WhiteKingSquare, WhiteKingSquare);
    field(s.BlackKingSquare, BlackKingSquare);
    field(s.TouchCount, TouchCount);
    field(s.HasCastled, HasCastled);
    field(s.Ply, Ply);
    field(s.HistoryIndex, HistoryIndex);
    field(s.ReplayEnd, ReplayEnd);
    field(s.MoveCount, MoveCount);
    field(s.StartMoveNumber, StartMoveNumber);
    field(s.ReversibleCount, ReversibleCount);
    field(s.ReversibleHistory, ReversibleHistory);
    field(s.PositionHistory, PositionHistory);
    field(s.GameOver, GameOver);
    field(s.FiftyMoveDraw, FiftyMoveDraw);
    field(s.RepetitionDraw, RepetitionDraw);
    field(s.RepetitionFound, RepetitionFound);
    field(s.GameTooLong, GameTooLong);
    field(s.GameMoveText, GameMoveText);
    field(s.StartFen, StartFen);
    field(s.StartHalfMoves, StartHalfMoves);
    field(s.EpTarget, EpTarget);
    field(s.ListStart, ListStart);
    field(s.MaterialBalance, MaterialBalance);
    field(s.NonPawnMaterial, NonPawnMaterial);
    field(s.ArrivalSquare, ArrivalSquare);
    field(s.GameRecord, GameRecord);
    field(s.ClockRecord, ClockRecord);
    field(s.WhiteClockTotal, WhiteClockTotal);
    field(s.BlackClockTotal, BlackClockTotal);
    field(s.LastMoveStamp, LastMoveStamp);
}

}  // namespace

void SaveGameState(GameSnapshot& snapshot) {
    Exchange<true>(snapshot);
}

void RestoreGameState(const GameSnapshot& snapshot) {
    Exchange<false>(snapshot);
}

}  // namespace rules

// The strong search's transposition table and the position keys it is indexed by.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

namespace engine {

inline constexpr std::int32_t DefaultHashMegabytes = 16;
inline constexpr std::int32_t LeastHashMegabytes = 4;
inline constexpr std::int32_t MostHashMegabytes = 1024;

// What a stored score says about the position's value.
inline constexpr std::uint8_t BoundNone = 0;
inline constexpr std::uint8_t BoundUpper = 1;
inline constexpr std::uint8_t BoundLower = 2;
inline constexpr std::uint8_t BoundExact = 3;

// All bytes 0 is an empty entry: the table is cleared by memset. Four to a cache line, so that
// an entry is fetched at once.
struct alignas(16) TableEntry {
    std::uint32_t Check;  // the key's upper half
    std::int16_t Score;   // mates counted from this position, not from the root
    std::int8_t Depth;
    std::uint8_t Bound;
    std::int8_t From;  // the best move found here; From 0 for none
    std::int8_t To;
    std::int8_t Promotion;
    std::uint8_t Spare;
};

extern std::int32_t HashMegabytes;  // the size asked for; the table is made at the next search
// 0: every entry is used; else at most this many, so a ladder level plays the same moves
// whatever size was asked for.
extern std::uint32_t EntryLimit;

// Keys of pieces on squares, of the side to move, castling rights and en-passant squares.
std::uint64_t PieceKey(rules::PieceCode piece, int square);
std::uint64_t BoardKey();             // pieces and side to move of the Board
std::uint64_t MoveKey(int m);         // BoardKey change of MoveStack[m], read before it is made
std::uint64_t SideKey();              // BoardKey change of a null move
std::uint64_t RightsKey();            // castling rights and en-passant square at Ply
std::uint64_t RightsKeyAfter(int m);  // RightsKey after MoveStack[m], read before it is made
std::uint64_t HistoryBoardKey(const rules::BoardArray& board, rules::Side side);

int SetHashSize(std::int32_t megabytes);  // 1 when it lies in the bounds; made at the next search
void PrepareTable();                      // the table at the asked size, made once per size
void ClearTable();
void ClearReachable();  // the entries a probe can reach under EntryLimit, the rest left as it is
TableEntry* ProbeTable(std::uint64_t key);  // the key's slot; Check tells whether it is its own
void StoreEntry(TableEntry* e, std::uint64_t key, int score, int depth, std::uint8_t bound,
                const rules::Move* best);
void ResetTable();  // the default size, no table made

}  // namespace engine

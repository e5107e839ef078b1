/*
 * Turns positions into 64-bit keys and keeps search results in a table indexed by them. A key is
 * the XOR of fixed pseudo-random numbers, so MoveKey and RightsKeyAfter can work from the move
 * without hashing the whole board again. The low bits of a key pick the slot, and its upper half,
 * kept in the entry, tells whether the entry is its own. SetHashSize only notes a size;
 * PrepareTable has to make the table before a probe.
 */
#include "engine/transposition.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace engine {

std::int32_t HashMegabytes = DefaultHashMegabytes;
std::uint32_t EntryLimit;

namespace {

constexpr int PieceKinds = 13;  // -6 .. 6
constexpr int Squares = 120;
constexpr int RightsKeys = 4;

struct KeyTables {
    std::uint64_t Piece[PieceKinds][Squares];
    std::uint64_t Rights[RightsKeys];
    std::uint64_t EnPassant[Squares];
    std::uint64_t Side;
};

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Starts from a fixed seed, so the keys are the same in every run. They depend on the order of the
// loops: reordering them changes the keys and so which positions share a slot.
constexpr KeyTables MakeKeys() {
    KeyTables t{};
    std::uint64_t state = 0x526F636861646978ull;
    for (auto& row : t.Piece) {
        for (auto& k : row) {
            k = SplitMix(state);
        }
    }
    for (auto& k : t.Rights) {
        k = SplitMix(state);
    }
    for (auto& k : t.EnPassant) {
        k = SplitMix(state);
    }
    t.Side = SplitMix(state);
    return t;
}

constexpr KeyTables Keys = MakeKeys();

static_assert(std::is_trivially_copyable_v<TableEntry>, "the table is cleared by memset");

// In huge pages where the system gives them: a probe at random then seldom misses the
// processor's address cache, which cost more than the entry itself.
constexpr std::size_t HugePage = std::size_t{2} << 20;

struct Entries {
    TableEntry* First = nullptr;
    std::size_t Count = 0;
};
Entries Table;
std::int32_t TableMegabytes;  // the size the table was made at

// The largest power of two of entries in the size.
std::uint64_t EntriesFor(std::int32_t megabytes) {
    const std::uint64_t bytes = static_cast<std::uint64_t>(megabytes) << 20;
    std::uint64_t n = 1;
    // A power of two lets ProbeTable mask the key instead of dividing. 16 MB hold 16777216 / 16 =
    // 1048576 entries, and 20 MB give the same number, since twice as many would need 32 MB.
    while (2 * n * sizeof(TableEntry) <= bytes) {
        n *= 2;
    }
    return n;
}

bool Untouched(int square) {
    return rules::TouchCount[square] == 0;
}

}  // namespace

std::uint64_t PieceKey(rules::PieceCode piece, int square) {
    return Keys.Piece[piece + 6][square];
}

std::uint64_t BoardKey() {
    std::uint64_t key = rules::SideToMove == rules::Black ? Keys.Side : 0;
    for (int s = 21; s <= 98; ++s) {
        const rules::PieceCode p = rules::Board[s];
        if (p != 0 && p != rules::OffBoard) {
            key ^= PieceKey(p, s);
        }
    }
    return key;
}

// Has to combine its keys just as BoardKey does, or equal positions would no longer get equal
// keys. Castling rights and en passant are in neither.
std::uint64_t HistoryBoardKey(const rules::BoardArray& board, rules::Side side) {
    std::uint64_t key = side == rules::Black ? Keys.Side : 0;
    for (int s = 21; s <= 98; ++s) {
        const rules::PieceCode p = board[s];
        if (p != 0 && p != rules::OffBoard) {
            key ^= PieceKey(p, s);
        }
    }
    return key;
}

std::uint64_t MoveKey(int m) {
    const rules::Move& move = rules::MoveStack[m];
    const rules::Side side = rules::SideToMove;
    const rules::PieceCode mover = rules::Board[move.From];
    const auto arriving =
        move.Promotion != 0 ? static_cast<rules::PieceCode>(side * move.Promotion) : mover;
    std::uint64_t key = Keys.Side ^ PieceKey(mover, move.From) ^ PieceKey(arriving, move.To);
    if (move.Captured != 0) {
        const int square = move.EpSquare != 0 ? move.EpSquare : move.To;
        key ^= PieceKey(rules::Board[square], square);
    } else if (move.Castling != rules::NoCastling) {
        const auto rook = static_cast<rules::PieceCode>(side * rules::Rook);
        const bool kingSide = move.Castling == rules::KingSideCastling;
        // To is the king's square after castling: when it lands on 27 the rook goes from 28 to 26,
        // when it lands on 23 from 21 to 24.
        const int from = kingSide ? move.To + 1 : move.To - 2;
        const int to = kingSide ? move.To - 1 : move.To + 1;
        key ^= PieceKey(rook, from) ^ PieceKey(rook, to);
    }
    return key;
}

std::uint64_t SideKey() {
    return Keys.Side;
}

std::uint64_t RightsKey() {
    using rules::KingHome;
    std::uint64_t key = Keys.EnPassant[rules::EpTarget[rules::Ply]];
    const rules::Square homes[2] = {KingHome(rules::White), KingHome(rules::Black)};
    for (int c = 0; c < 2; ++c) {
        if (!Untouched(homes[c])) {
            continue;
        }
        if (Untouched(homes[c] + rules::KingSideRookStep)) {
            key ^= Keys.Rights[2 * c];
        }
        if (Untouched(homes[c] + rules::QueenSideRookStep)) {
            key ^= Keys.Rights[2 * c + 1];
        }
    }
    return key;
}

std::uint64_t RightsKeyAfter(int m) {
    using rules::KingHome;
    const rules::Move& move = rules::MoveStack[m];
    // Counts the move's own two squares as touched already. This also covers a rook captured at
    // home, and castling, where the king's departure ends both rights.
    const auto untouched = [&move](int square) {
        return Untouched(square) && square != move.From && square != move.To;
    };
    // On a capture EpSquare names the square of the captured pawn, not a new target, so entry 0 is
    // taken. That entry has a key of its own, which must be mixed in for the result to match
    // RightsKey.
    std::uint64_t key = Keys.EnPassant[move.Captured == 0 ? move.EpSquare : 0];
    const rules::Square homes[2] = {KingHome(rules::White), KingHome(rules::Black)};
    for (int c = 0; c < 2; ++c) {
        if (!untouched(homes[c])) {
            continue;
        }
        if (untouched(homes[c] + rules::KingSideRookStep)) {
            key ^= Keys.Rights[2 * c];
        }
        if (untouched(homes[c] + rules::QueenSideRookStep)) {
            key ^= Keys.Rights[2 * c + 1];
        }
    }
    return key;
}

int SetHashSize(std::int32_t megabytes) {
    if (megabytes < LeastHashMegabytes || megabytes > MostHashMegabytes) {
        return 0;
    }
    HashMegabytes = megabytes;
    return 1;
}

void PrepareTable() {
    if (TableMegabytes == HashMegabytes && Table.First != nullptr) {
        return;
    }
    std::free(Table.First);
    Table = {};
    // Should the memory be short, a smaller table rather than none.
    for (std::size_t n = EntriesFor(HashMegabytes); Table.First == nullptr && n != 0; n /= 2) {
        // aligned_alloc wants a size that is a multiple of the alignment, so the bytes are rounded
        // up to whole 2 MB pages.
        const std::size_t bytes = (n * sizeof(TableEntry) + HugePage - 1) / HugePage * HugePage;
        Table = {static_cast<TableEntry*>(std::aligned_alloc(HugePage, bytes)), n};
#ifdef MADV_HUGEPAGE
        // Given before ClearTable writes to the memory, since the system assigns the pages at the
        // first touch.
        if (Table.First != nullptr) {
            madvise(Table.First, bytes, MADV_HUGEPAGE);
        }
#endif
    }
    // Notes the size asked for even if a smaller table was made; otherwise the next call would
    // throw that table away and try again.
    TableMegabytes = HashMegabytes;
    ClearTable();
}

void ClearTable() {
    if (Table.First != nullptr) {
        std::memset(Table.First, 0, Table.Count * sizeof(TableEntry));
    }
}

void ClearReachable() {
    const std::size_t n =
        EntryLimit != 0 ? std::min<std::size_t>(EntryLimit, Table.Count) : Table.Count;
    if (Table.First != nullptr) {
        std::memset(Table.First, 0, n * sizeof(TableEntry));
    }
}

TableEntry* ProbeTable(std::uint64_t key) {
    std::uint64_t mask = Table.Count - 1;
    // The limit counts only when it is below the table's size: 65536 gives the mask 65535 and so
    // slots 0 to 65535, however large the table is.
    if (EntryLimit != 0 && EntryLimit - 1 < mask) {
        mask = EntryLimit - 1;
    }
    return &Table.First[key & mask];
}

void StoreEntry(TableEntry* e, std::uint64_t key, int score, int depth, std::uint8_t bound,
                const rules::Move* best) {
    const auto check = static_cast<std::uint32_t>(key >> 32);
    // A shallower bound does not displace a deeper result for the same position: against an entry
    // of depth 8, a bound of depth 5 is dropped together with its move, while an exact score of
    // depth 5 replaces it.
    if (e->Check == check && depth < e->Depth && bound != BoundExact) {
        return;
    }
    if (best != nullptr) {
        e->From = static_cast<std::int8_t>(best->From);
        e->To = static_cast<std::int8_t>(best->To);
        e->Promotion = static_cast<std::int8_t>(best->Promotion);
    } else if (e->Check != check) {
        // A move left by another position must not pass as this one's; for the same position the
        // old move stays. The test needs the old Check, so it comes before the assignment below.
        e->From = 0;
    }
    e->Check = check;
    e->Score = static_cast<std::int16_t>(score);
    e->Depth = static_cast<std::int8_t>(depth);
    e->Bound = bound;
}

void ResetTable() {
    HashMegabytes = DefaultHashMegabytes;
    EntryLimit = 0;
    std::free(Table.First);
    Table = {};
    TableMegabytes = 0;
}

}  // namespace engine

#include "engine/evaluate.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/pawn_structure.h"
#include "rules/make_move.h"
#include "rules/piece_sets.h"

namespace engine {

std::int16_t InCheck;
std::int16_t HistoryBackupEntry[3];
rules::BoardArray HistoryBackup[3];

namespace {

using rules::Board;

// Castled, plus b1 c1 f1 g1 (b8 c8 f8 g8) touched; counted only for an evaluation whose terms
// read it: above phase 2700 or with a queen on the board.
std::int16_t WhiteDevelopment;
std::int16_t BlackDevelopment;

struct SquareParts {
    std::int8_t File[120];  // s mod 10
    std::int8_t Row[120];   // s div 10
};

constexpr SquareParts MakeSquareParts() {
    SquareParts parts{};
    for (int s = 0; s < 120; ++s) {
        parts.File[s] = static_cast<std::int8_t>(s % 10);
        parts.Row[s] = static_cast<std::int8_t>(s / 10);
    }
    return parts;
}

constexpr SquareParts Parts = MakeSquareParts();

inline int FileOf(int s) {
    return Parts.File[s];
}

inline int RowOf(int s) {
    return Parts.Row[s];
}

inline bool OnFile(std::uint16_t files, int t) {
    return (files >> t & 1u) != 0;
}

inline bool TwoOrMore(std::uint64_t set) {
    return (set & (set - 1)) != 0;
}

// A king without pawns and with at most one knight or bishop on each side cannot be forced to
// mate, so the search scores it 0 and looks no further. The game's draw rule
// (rules/record_move.cpp) is narrower: it ends a game only where no mate is possible at all
// (knight against bishop can still end in mate), so the game itself plays on.
bool IsDeadPosition() {
    using rules::PieceSet;
    const std::uint64_t matingMaterial = PieceSet(rules::Pawn) | PieceSet(-rules::Pawn) |
                                         PieceSet(rules::Rook) | PieceSet(-rules::Rook) |
                                         PieceSet(rules::Queen) | PieceSet(-rules::Queen);
    return matingMaterial == 0 && !TwoOrMore(PieceSet(rules::Knight) | PieceSet(rules::Bishop)) &&
           !TwoOrMore(PieceSet(-rules::Knight) | PieceSet(-rules::Bishop));
}

// The files of a piece set as bits 1..8, as FileOf numbers them.
inline std::uint16_t FilesOf(std::uint64_t set) {
    set |= set >> 32;
    set |= set >> 16;
    set |= set >> 8;
    return static_cast<std::uint16_t>((set & 0xFFu) << 1);
}

inline int SquareOfBit(std::uint64_t bits) {
    return rules::SquareBits.Square[std::countr_zero(bits)];
}

// f(square) for each square of the set, lowest first.
template <typename F>
inline void ForEachSquare(std::uint64_t bits, F f) {
    for (; bits != 0; bits &= bits - 1) {
        f(SquareOfBit(bits));
    }
}

// What the terms read besides the piece sets.
struct PieceFiles {
    std::uint16_t RookFiles[2];  // bit t: a white [0] or black [1] rook stands on file t
};

void ScanPieces(PieceFiles& pieces) {
    pieces.RookFiles[0] = FilesOf(rules::PieceSet(rules::Rook));
    pieces.RookFiles[1] = FilesOf(rules::PieceSet(-rules::Rook));
}

void CountDevelopment() {
    using rules::TouchCount;
    WhiteDevelopment = static_cast<std::int16_t>(rules::HasCastledOf(rules::White) +
                                                 (TouchCount[22] > 0) + (TouchCount[23] > 0) +
                                                 (TouchCount[26] > 0) + (TouchCount[27] > 0));
    BlackDevelopment = static_cast<std::int16_t>(rules::HasCastledOf(rules::Black) +
                                                 (TouchCount[92] > 0) + (TouchCount[93] > 0) +
                                                 (TouchCount[96] > 0) + (TouchCount[97] > 0));
}

// The number of squares in a set of at most two.
inline int CountOfAtMostTwo(std::uint64_t set) {
    return (set != 0) + TwoOrMore(set);
}

// A passed pawn of colour C (0 white, 1 black) from its own side's view.
template <int C>
int PassedPawnScore(const PassedPawn& pawn, int p, const PieceFiles& pieces) {
    const int m = pawn.Row;
    if (p >= 2700) {
        return 8 * m + (pawn.Supported ? 2 * m : 0);
    }
    const int t = FileOf(pawn.Square);
    int v = 16 * m;
    if (OnFile(pieces.RookFiles[C], t)) {
        v += 2 * m;
    }
    if (OnFile(pieces.RookFiles[1 - C], t)) {
        v -= 2 * m;
    }
    if (p == 0) {
        v += 8 * m;
    }
    if (pawn.Supported) {
        v += 4 * m;
    }
    const rules::PieceCode ahead = Board[pawn.Square + (C == 0 ? 10 : -10)];
    const bool opposing = C == 0 ? ahead < 0 : (ahead > 0 && ahead != rules::OffBoard);
    if (opposing && !pawn.AheadCovered) {
        v -= 4 * m;
    }
    return v;
}

// The pawns from white's view: the structure's stored sums, then the terms that also read the
// phase, the development, the rooks' files and the squares ahead of passed pawns.
int PawnsScore(const PawnStructure& e, const PieceFiles& pieces, int p) {
    int h = e.Structure;
    if (p > 2700) {
        h += e.TableBase;
        if (WhiteDevelopment < 4) {
            h -= e.WhiteFlank;
        }
        if (BlackDevelopment < 4) {
            h += e.BlackFlank;
        }
    } else {
        h += e.RankBase;
    }
    for (int i = 0; i < e.BackwardCount[0]; ++i) {
        if (OnFile(pieces.RookFiles[1], e.BackwardFile[0][i])) {
            h -= 8;
        }
    }
    for (int i = 0; i < e.BackwardCount[1]; ++i) {
        if (OnFile(pieces.RookFiles[0], e.BackwardFile[1][i])) {
            h += 8;
        }
    }
    for (int i = 0; i < e.PassedCount[0]; ++i) {
        h += PassedPawnScore<0>(e.Passed[0][i], p, pieces);
    }
    for (int i = 0; i < e.PassedCount[1]; ++i) {
        h -= PassedPawnScore<1>(e.Passed[1][i], p, pieces);
    }
    return h;
}

int RookScore(int t, std::uint16_t ownPawns, std::uint16_t opposingPawns) {
    int v = (t >= 3 && t <= 5) ? 4 : 0;
    if (!OnFile(opposingPawns, t)) {
        v += 8;
        if (!OnFile(ownPawns, t)) {
            v += 5;
        }
    }
    return v;
}

int Distance(int a, int b) {
    return std::abs(FileOf(a) - FileOf(b)) + std::abs(RowOf(a) - RowOf(b));
}

// The middle-game king of colour C on s, from its own side's view: castling lost, centre,
// shelter.
template <int C>
int KingSafety(int s, const PawnStructure& e, const PieceFiles& pieces) {
    using rules::TouchCount;
    constexpr int start = C == 0 ? 25 : 95;
    constexpr int ahead = C == 0 ? 10 : -10;
    constexpr rules::PieceCode ownPawn = C == 0 ? rules::Pawn : -rules::Pawn;
    int v = 0;
    if (rules::HasCastledOf(C == 0 ? rules::White : rules::Black) == 0 &&
        (TouchCount[start] > 0 || (TouchCount[start - 4] > 0 && TouchCount[start + 3] > 0))) {
        v -= 35;
    }
    v -= 4 * CentreTable[s];
    const int t = FileOf(s);
    for (int k = -1; k <= 1; ++k) {
        if (Board[s + ahead + k] == ownPawn) {
            v += 15;
        }
        if (Board[s + 2 * ahead + k] == ownPawn) {
            v += 6;
        }
        if (!OnFile(e.PawnFiles[1 - C], t + k) && OnFile(pieces.RookFiles[1 - C], t + k)) {
            v -= 12;
        }
    }
    return v;
}

// Knights, bishops and the bishop pair, and the bishop blocking its centre pawn (d3 or e3 before
// a pawn on d2 or e2, d6 or e6 before d7 or e7).
int MinorsScore() {
    using rules::PieceSet;
    using rules::SquareBits;
    int h = 0;
    ForEachSquare(PieceSet(rules::Knight), [&h](int s) { h += CentreTable[s] / 2; });
    ForEachSquare(PieceSet(-rules::Knight), [&h](int s) { h -= CentreTable[s] / 2; });
    const std::uint64_t whiteBishops = PieceSet(rules::Bishop);
    const std::uint64_t blackBishops = PieceSet(-rules::Bishop);
    const std::uint64_t whiteBlocks =
        whiteBishops & (SquareBits.Bit[44] | SquareBits.Bit[45]) & PieceSet(rules::Pawn) << 8;
    const std::uint64_t blackBlocks =
        blackBishops & (SquareBits.Bit[74] | SquareBits.Bit[75]) & PieceSet(-rules::Pawn) >> 8;
    h += 20 * (CountOfAtMostTwo(blackBlocks) - CountOfAtMostTwo(whiteBlocks));
    if (TwoOrMore(whiteBishops)) {
        h += 15;
    }
    if (TwoOrMore(blackBishops)) {
        h -= 15;
    }
    return h;
}

// Rooks on their files and on the seventh rank.
int RooksScore(const PawnStructure& e) {
    int h = 0;
    int whiteHigh = 0;
    int blackLow = 0;
    ForEachSquare(rules::PieceSet(rules::Rook), [&](int s) {
        whiteHigh += RowOf(s) >= 8;
        h += RookScore(FileOf(s), e.PawnFiles[0], e.PawnFiles[1]);
    });
    ForEachSquare(rules::PieceSet(-rules::Rook), [&](int s) {
        blackLow += RowOf(s) <= 3;
        h -= RookScore(FileOf(s), e.PawnFiles[1], e.PawnFiles[0]);
    });
    if (whiteHigh > 0 && RowOf(rules::BlackKingSquare) >= 8) {
        h += whiteHigh >= 2 ? 35 : 10;
    }
    if (blackLow > 0 && RowOf(rules::WhiteKingSquare) <= 3) {
        h -= blackLow >= 2 ? 35 : 10;
    }
    return h;
}

int QueensScore() {
    int h = 0;
    ForEachSquare(rules::PieceSet(rules::Queen), [&h](int s) {
        if (WhiteDevelopment < 4) {
            h -= RowOf(s) != 2 ? 15 : 0;
        } else {
            h -= 2 * Distance(s, rules::BlackKingSquare);
        }
    });
    ForEachSquare(rules::PieceSet(-rules::Queen), [&h](int s) {
        if (BlackDevelopment < 4) {
            h += RowOf(s) != 9 ? 15 : 0;
        } else {
            h += 2 * Distance(s, rules::WhiteKingSquare);
        }
    });
    return h;
}

int KingsScore(int p, rules::Side side, const PawnStructure& e, const PieceFiles& pieces) {
    const int wk = rules::WhiteKingSquare;
    const int bk = rules::BlackKingSquare;
    if (p >= 2700) {
        return KingSafety<0>(wk, e, pieces) - KingSafety<1>(bk, e, pieces);
    }
    int h = CentreTable[wk] - CentreTable[bk];
    const int gap = std::abs(wk - bk);
    if (gap == 20 || gap == 2) {
        const int loss = p == 0 ? 30 : 10;
        h += side == rules::White ? -loss : loss;
    }
    return h;
}

// The positional sum from white's view.
int PositionalSum(int p, rules::Side side) {
    PieceFiles pieces;
    ScanPieces(pieces);
    if (p > 2700 || (rules::PieceSet(rules::Queen) | rules::PieceSet(-rules::Queen)) != 0) {
        CountDevelopment();
    }
    const PawnStructure& pawns =
        LookUpPawns(rules::PieceSet(rules::Pawn), rules::PieceSet(-rules::Pawn));
    return PawnsScore(pawns, pieces, p) + MinorsScore() + RooksScore(pawns) + QueensScore() +
           KingsScore(p, side, pawns, pieces);
}

void BackUpHistoryEntry(int entry) {
    std::memcpy(HistoryBackup[rules::Ply], rules::PositionHistory[entry],
                sizeof(rules::BoardArray));
    HistoryBackupEntry[rules::Ply] = static_cast<std::int16_t>(entry);
}

// Evaluate from step 2 on, the king tests done.
std::int16_t EvaluateUnchecked(std::int16_t alpha, std::int16_t beta, rules::Side side) {
    using rules::Ply;
    // The fifty-move limit counts half-moves: 50, not the tournament rule's 100.
    const int p = rules::NonPawnMaterial[Ply];
    if (rules::ReversibleCount >= 50 || (p <= 700 && IsDeadPosition())) {
        rules::RepetitionFound = true;
        return 0;
    }
    const int c = rules::ReversibleCount;
    if (c > 0 && Ply <= 2) {
        BackUpHistoryEntry(c);
        rules::SavePosition(c);
        rules::TestRepetition();
        if (rules::RepetitionFound) {
            return 0;
        }
    }
    const int m = rules::MaterialBalance[Ply];
    if (p > 700 && (m < alpha - 350 || m > beta + 350)) {
        return static_cast<std::int16_t>(m);
    }
    const int h = PositionalSum(p, side);
    return static_cast<std::int16_t>(m + (side == rules::White ? h : -h));
}

}  // namespace

std::int16_t Evaluate(std::int16_t alpha, std::int16_t beta, rules::Side side) {
    rules::IndexPieces();
    const rules::Square own =
        side == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
    const rules::Square other =
        side == rules::White ? rules::BlackKingSquare : rules::WhiteKingSquare;
    if (rules::IsAttacked(other, side)) {
        return static_cast<std::int16_t>(MateValue - rules::Ply);
    }
    InCheck = rules::IsAttacked(own, static_cast<rules::Side>(-side));
    return EvaluateUnchecked(alpha, beta, side);
}

std::int16_t EvaluateAfterSearchMove(std::int16_t alpha, std::int16_t beta, rules::Side side,
                                     bool moverWasInCheck) {
    const rules::Square own =
        side == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
    const rules::Square other =
        side == rules::White ? rules::BlackKingSquare : rules::WhiteKingSquare;
    const std::int16_t kingTaken = moverWasInCheck ? rules::IsAttackedIndexed(other, side)
                                                   : rules::AttackedAfterLastMove(other, side);
    if (kingTaken) {
        return static_cast<std::int16_t>(MateValue - rules::Ply);
    }
    InCheck = rules::AttackedAfterLastMove(own, static_cast<rules::Side>(-side));
    return EvaluateUnchecked(alpha, beta, side);
}

void RestoreHistoryEntry(int ply) {
    const int entry = HistoryBackupEntry[ply];
    if (entry != 0) {
        std::memcpy(rules::PositionHistory[entry], HistoryBackup[ply], sizeof(rules::BoardArray));
        HistoryBackupEntry[ply] = 0;
    }
}

std::int16_t EvaluateRoot() {
    rules::CollapseRoot();
    HistoryBackupEntry[0] = 0;
    return Evaluate(-ScoreLimit, ScoreLimit, rules::SideToMove);
}

std::int16_t StaticEvaluation() {
    const std::int16_t v = EvaluateRoot();
    RestoreHistoryEntry(0);
    return v;
}

}  // namespace engine

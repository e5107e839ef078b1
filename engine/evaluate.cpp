#include "engine/evaluate.h"

#include <cstdlib>
#include <cstring>

#include "rules/make_move.h"

namespace engine {

std::int16_t InCheck;
std::int16_t PawnAttacks[120][2];
std::int16_t FileCounts[10][4];
std::int16_t WhiteDevelopment;
std::int16_t BlackDevelopment;
std::int16_t HistoryBackupEntry[3];
rules::BoardArray HistoryBackup[3];

namespace {

using rules::Board;

constexpr int WhitePawns = 0, BlackPawns = 1, WhiteRooks = 2, BlackRooks = 3;

// Colour 0 is white, 1 black; everything a pawn's rules need to know about its own side.
template <int C>
struct Colour {
    static constexpr int Own = C;
    static constexpr int Opposing = 1 - C;
    static constexpr int Ahead = C == 0 ? 10 : -10;
    static constexpr int OwnRooks = C == 0 ? WhiteRooks : BlackRooks;
    static constexpr int OpposingRooks = C == 0 ? BlackRooks : WhiteRooks;
    static bool IsOpposingPiece(rules::PieceCode p) {
        return C == 0 ? p < 0 : (p > 0 && p != rules::OffBoard);
    }
    static int TableSquare(int s) {
        return C == 0 ? s : 10 * (11 - s / 10) + s % 10;
    }
    static bool BeforeSixthRank(int q) {
        return C == 0 ? q < 81 : q > 38;
    }
};

template <int C>
int PawnScore(int s, int m, int t, int d, int p) {
    using K = Colour<C>;
    int v;
    if (p > 2700) {
        v = PawnTable[K::TableSquare(s)];
        if (d < 4 && (t < 3 || t > 5) && m > 4) {
            v -= 15;
        }
    } else {
        v = 4 * m;
    }
    const int own = FileCounts[t][K::Own];
    if (FileCounts[t - 1][K::Own] == 0 && FileCounts[t + 1][K::Own] == 0) {
        v -= 12;
        if (own > 1) {
            v -= 12;
        }
    }
    if (own > 1) {
        v -= 15;
    }
    const int ahead = s + K::Ahead;
    const bool supported = PawnAttacks[s][K::Own] > 0 || PawnAttacks[ahead][K::Own] > 0;
    if (supported) {
        v += m;
    }
    if (FileCounts[t][K::Opposing] > 0) {
        return v;
    }
    if (PawnAttacks[s][K::Own] == 0 &&
        PawnAttacks[ahead][K::Opposing] > PawnAttacks[ahead][K::Own]) {
        v -= 10;
        if (FileCounts[t][K::OpposingRooks] > 0) {
            v -= 8;
        }
        return v;
    }
    for (int q = s; K::BeforeSixthRank(q); q += K::Ahead) {
        if (PawnAttacks[q][K::Opposing] > 0) {
            return v;
        }
    }
    if (p < 2700) {
        v += 16 * m;
        if (FileCounts[t][K::OwnRooks] > 0) {
            v += 2 * m;
        }
        if (FileCounts[t][K::OpposingRooks] > 0) {
            v -= 2 * m;
        }
        if (p == 0) {
            v += 8 * m;
        }
        if (supported) {
            v += 4 * m;
        }
        if (K::IsOpposingPiece(Board[ahead]) && PawnAttacks[ahead][K::Own] == 0) {
            v -= 4 * m;
        }
    } else {
        v += 8 * m;
        if (supported) {
            v += 2 * m;
        }
    }
    return v;
}

// A king without pawns and with at most one knight or bishop on each side cannot be mated.
bool IsDeadPosition() {
    int minors[2] = {0, 0};
    for (int s = 21; s <= 98; ++s) {
        const rules::PieceCode p = Board[s];
        if (p == 0 || p == rules::OffBoard) {
            continue;
        }
        const int type = std::abs(p);
        if (type == rules::King) {
            continue;
        }
        if (type != rules::Knight && type != rules::Bishop) {
            return false;
        }
        if (++minors[p > 0 ? 0 : 1] > 1) {
            return false;
        }
    }
    return true;
}

struct Placed {
    std::int16_t Square;
    rules::PieceCode Piece;
};

// Fills the scratch tables and lists the pieces in scan order, rank 1 first.
int ScanBoard(Placed* pieces) {
    std::memset(PawnAttacks, 0, sizeof PawnAttacks);
    std::memset(FileCounts, 0, sizeof FileCounts);
    int n = 0;
    for (int s = 21; s <= 98; ++s) {
        const rules::PieceCode p = Board[s];
        if (p == 0 || p == rules::OffBoard) {
            continue;
        }
        pieces[n++] = {static_cast<std::int16_t>(s), p};
        const int t = s % 10;
        if (p == rules::Pawn) {
            ++PawnAttacks[s + 9][0];
            ++PawnAttacks[s + 11][0];
            ++FileCounts[t][WhitePawns];
        } else if (p == -rules::Pawn) {
            ++PawnAttacks[s - 9][1];
            ++PawnAttacks[s - 11][1];
            ++FileCounts[t][BlackPawns];
        } else if (p == rules::Rook) {
            ++FileCounts[t][WhiteRooks];
        } else if (p == -rules::Rook) {
            ++FileCounts[t][BlackRooks];
        }
    }
    using rules::TouchCount;
    WhiteDevelopment = static_cast<std::int16_t>(rules::HasCastledOf(rules::White) +
                                                 (TouchCount[22] > 0) + (TouchCount[23] > 0) +
                                                 (TouchCount[26] > 0) + (TouchCount[27] > 0));
    BlackDevelopment = static_cast<std::int16_t>(rules::HasCastledOf(rules::Black) +
                                                 (TouchCount[92] > 0) + (TouchCount[93] > 0) +
                                                 (TouchCount[96] > 0) + (TouchCount[97] > 0));
    return n;
}

int RookScore(int t, int ownPawns, int opposingPawns) {
    int v = (t >= 3 && t <= 5) ? 4 : 0;
    if (FileCounts[t][opposingPawns] == 0) {
        v += 8;
        if (FileCounts[t][ownPawns] == 0) {
            v += 5;
        }
    }
    return v;
}

int Distance(int a, int b) {
    return std::abs(a % 10 - b % 10) + std::abs(a / 10 - b / 10);
}

// The middle-game king of the side whose own pawn code is pawn; from that side's view.
int KingSafety(int s, int pawn, int ahead, int opposingPawns, int opposingRooks, int start,
               rules::Side side) {
    using rules::TouchCount;
    int v = 0;
    if (rules::HasCastledOf(side) == 0 &&
        (TouchCount[start] > 0 || (TouchCount[start - 4] > 0 && TouchCount[start + 3] > 0))) {
        v -= 35;
    }
    v -= 4 * CentreTable[s];
    const int t = s % 10;
    for (int k = -1; k <= 1; ++k) {
        if (Board[s + ahead + k] == pawn) {
            v += 15;
        }
        if (Board[s + 2 * ahead + k] == pawn) {
            v += 6;
        }
        if (FileCounts[t + k][opposingPawns] == 0 && FileCounts[t + k][opposingRooks] > 0) {
            v -= 12;
        }
    }
    return v;
}

// The positional sum from white's view.
int PositionalSum(int p, rules::Side side) {
    Placed pieces[64];
    const int n = ScanBoard(pieces);
    const int wk = rules::WhiteKingSquare;
    const int bk = rules::BlackKingSquare;
    int h = 0;
    int whiteBishops = 0, blackBishops = 0, whiteRooksHigh = 0, blackRooksLow = 0;
    for (int i = 0; i < n; ++i) {
        const int s = pieces[i].Square;
        const int row = s / 10;
        const int t = s % 10;
        switch (pieces[i].Piece) {
            case rules::Pawn:
                h += PawnScore<0>(s, row, t, WhiteDevelopment, p);
                break;
            case -rules::Pawn:
                h -= PawnScore<1>(s, 11 - row, t, BlackDevelopment, p);
                break;
            case rules::Knight:
                h += CentreTable[s] / 2;
                break;
            case -rules::Knight:
                h -= CentreTable[s] / 2;
                break;
            case rules::Bishop:
                ++whiteBishops;
                if ((s == 44 || s == 45) && Board[s - 10] == rules::Pawn) {
                    h -= 20;
                }
                break;
            case -rules::Bishop:
                ++blackBishops;
                if ((s == 74 || s == 75) && Board[s + 10] == -rules::Pawn) {
                    h += 20;
                }
                break;
            case rules::Rook:
                whiteRooksHigh += row >= 8;
                h += RookScore(t, WhitePawns, BlackPawns);
                break;
            case -rules::Rook:
                blackRooksLow += row <= 3;
                h -= RookScore(t, BlackPawns, WhitePawns);
                break;
            case rules::Queen:
                if (WhiteDevelopment < 4) {
                    h -= row != 2 ? 15 : 0;
                } else {
                    h -= 2 * Distance(s, bk);
                }
                break;
            case -rules::Queen:
                if (BlackDevelopment < 4) {
                    h += row != 9 ? 15 : 0;
                } else {
                    h += 2 * Distance(s, wk);
                }
                break;
            case rules::King:
                if (p < 2700) {
                    h += CentreTable[s];
                    const int gap = std::abs(wk - bk);
                    if (gap == 20 || gap == 2) {
                        const int loss = p == 0 ? 30 : 10;
                        h += side == rules::White ? -loss : loss;
                    }
                } else {
                    h += KingSafety(s, rules::Pawn, 10, BlackPawns, BlackRooks, 25, rules::White);
                }
                break;
            case -rules::King:
                if (p < 2700) {
                    h -= CentreTable[s];
                } else {
                    h -= KingSafety(s, -rules::Pawn, -10, WhitePawns, WhiteRooks, 95, rules::Black);
                }
                break;
            default:
                break;
        }
    }
    if (whiteBishops >= 2) {
        h += 15;
    }
    if (blackBishops >= 2) {
        h -= 15;
    }
    if (whiteRooksHigh > 0 && bk / 10 >= 8) {
        h += whiteRooksHigh >= 2 ? 35 : 10;
    }
    if (blackRooksLow > 0 && wk / 10 <= 3) {
        h -= blackRooksLow >= 2 ? 35 : 10;
    }
    return h;
}

void BackUpHistoryEntry(int entry) {
    std::memcpy(HistoryBackup[rules::Ply], rules::PositionHistory[entry],
                sizeof(rules::BoardArray));
    HistoryBackupEntry[rules::Ply] = static_cast<std::int16_t>(entry);
}

}  // namespace

std::int16_t Evaluate(std::int16_t alpha, std::int16_t beta, rules::Side side) {
    using rules::Ply;
    if (side == rules::White) {
        if (rules::IsAttacked(rules::BlackKingSquare, rules::White)) {
            return static_cast<std::int16_t>(MateValue - Ply);
        }
        InCheck = rules::IsAttacked(rules::WhiteKingSquare, rules::Black);
    } else {
        if (rules::IsAttacked(rules::WhiteKingSquare, rules::Black)) {
            return static_cast<std::int16_t>(MateValue - Ply);
        }
        InCheck = rules::IsAttacked(rules::BlackKingSquare, rules::White);
    }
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

void RestoreHistoryEntry(int ply) {
    const int entry = HistoryBackupEntry[ply];
    if (entry != 0) {
        std::memcpy(rules::PositionHistory[entry], HistoryBackup[ply], sizeof(rules::BoardArray));
        HistoryBackupEntry[ply] = 0;
    }
}

}  // namespace engine

/*
 * Holds the one shared game state as globals, with the operations that reset, store or check it as
 * a whole. NewGame fills only entry 0 of the per-ply arrays, since each move writes the entry it
 * leads to. SavePosition and TestRepetition work together through PositionHistory: the test
 * compares stored boards and does not look at Board, so the current position must first be saved
 * under ReversibleCount. BoardIsOk changes nothing; it recounts the material and compares it with
 * the running totals.
 */
#include "rules/game_state.h"

#include <cstring>

#include "rules/fen.h"
#include "rules/piece_sets.h"

namespace rules {

namespace {
// The table below runs from rank 1 down to rank 8, so White stands at the top: index 21 is a1 with
// a rook (2), index 95 is e8 with Black's king (-6).
constexpr PieceCode X = OffBoard;
}  // namespace

// clang-format off
const PieceCode InitialBoard[120] = {
    X, X,  X,  X,  X,  X,  X,  X,  X, X,
    X, X,  X,  X,  X,  X,  X,  X,  X, X,
    X, 2,  4,  3,  5,  6,  3,  4,  2, X,
    X, 1,  1,  1,  1,  1,  1,  1,  1, X,
    X, 0,  0,  0,  0,  0,  0,  0,  0, X,
    X, 0,  0,  0,  0,  0,  0,  0,  0, X,
    X, 0,  0,  0,  0,  0,  0,  0,  0, X,
    X, 0,  0,  0,  0,  0,  0,  0,  0, X,
    X, -1, -1, -1, -1, -1, -1, -1, -1, X,
    X, -2, -4, -3, -5, -6, -3, -4, -2, X,
    X, X,  X,  X,  X,  X,  X,  X,  X, X,
    X, X,  X,  X,  X,  X,  X,  X,  X, X,
};
// clang-format on

PieceCode Board[120];
Side SideToMove;
Side RootSide;
Square WhiteKingSquare;
Square BlackKingSquare;
// Indexed directly by square number, so the last entry is h8 = 98.
std::int16_t TouchCount[99];
std::int16_t HasCastled[3];
std::int16_t Ply;
std::int16_t HistoryIndex;
std::uint8_t ReversibleCount;
std::uint8_t ReversibleHistory[HistorySize];
BoardArray PositionHistory[256];
bool GameOver;
bool FiftyMoveDraw;
bool RepetitionDraw;
bool RepetitionFound;
bool GameTooLong;
std::string GameMoveText;
std::int16_t ReplayEnd;

std::int16_t EpTarget[MaxPly + 1];
std::int16_t ListStart[MaxPly + 2];
std::int16_t MaterialBalance[MaxPly + 1];
std::int16_t NonPawnMaterial[MaxPly + 1];
std::int16_t ArrivalSquare[MaxPly + 1];
std::int16_t DepartureSquare[MaxPly + 1];

Move MoveStack[MoveStackSize + 1];
std::int16_t MoveCount;

Move GameRecord[GameRecordSize + 1];
std::int32_t ClockRecord[GameRecordSize + 1];
std::int32_t WhiteClockTotal;
std::int32_t BlackClockTotal;
std::int32_t LastMoveStamp;

void NewGame() {
    GameOver = false;
    GameTooLong = false;
    HistoryIndex = 0;
    ReplayEnd = 0;
    std::memcpy(Board, InitialBoard, sizeof Board);
    IndexPieces();
    WhiteKingSquare = WhiteKingHome;
    BlackKingSquare = BlackKingHome;
    std::memset(HasCastled, 0, sizeof HasCastled);
    std::memset(TouchCount, 0, sizeof TouchCount);
    EpTarget[0] = 0;
    // Both sides without pawns and kings: 2 * (2 * 500 + 2 * 350 + 2 * 325 + 900) = 6500.
    NonPawnMaterial[0] = 6500;
    MaterialBalance[0] = 0;
    ListStart[0] = 0;
    Ply = 0;
    SideToMove = White;
    RootSide = White;
    GameMoveText.clear();
    StartMoveNumber = 1;
    StartSide = White;
    StartFen.clear();
    StartHalfMoves = 0;
    FiftyMoveDraw = false;
    RepetitionDraw = false;
    ReversibleCount = 0;
    ReversibleHistory[0] = 0;
    RepetitionFound = false;
    WhiteClockTotal = 0;
    BlackClockTotal = 0;
}

// Takes entry 1 whatever Ply is, so the line must be exactly one move deep. At ply 0 it does
// nothing.
void CollapseRoot() {
    if (Ply > 0) {
        EpTarget[0] = EpTarget[1];
        MaterialBalance[0] = MaterialBalance[1];
        NonPawnMaterial[0] = NonPawnMaterial[1];
        Ply = 0;
    }
}

void SavePosition(int entry) {
    std::memcpy(PositionHistory[entry], Board, sizeof Board);
}

void TestRepetition() {
    RepetitionFound = false;
    int occurrences = 1;
    const int n = ReversibleCount;
    if (n <= 4) {
        return;
    }
    // Steps by two because the same side is to move only in every second entry. With n = 9 it
    // looks at 7, 5, 3 and 1; matches at 5 and 1 bring the count, which starts at 1 for the
    // current position, to three.
    for (int k = n - 2; k > 0 && !RepetitionFound; k -= 2) {
        if (std::memcmp(&PositionHistory[k][1], &PositionHistory[n][1], 119 * sizeof(PieceCode)) ==
            0) {
            ++occurrences;
            if (occurrences >= 3) {
                RepetitionFound = true;
            }
        }
    }
}

bool BoardIsOk() {
    for (int s = 0; s < 120; ++s) {
        const int file = s % 10;
        const bool border = s < 21 || s > 98 || file == 0 || file == 9;
        if (border != (Board[s] == OffBoard)) {
            return false;
        }
    }
    // The range comes first because both squares index Board in the next test.
    if (WhiteKingSquare < 21 || WhiteKingSquare > 98 || BlackKingSquare < 21 ||
        BlackKingSquare > 98) {
        return false;
    }
    if (Board[WhiteKingSquare] != King || Board[BlackKingSquare] != -King) {
        return false;
    }
    int balance = 0;
    int nonPawn = 0;
    for (int s = 21; s <= 98; ++s) {
        const PieceCode p = Board[s];
        if (p == OffBoard || p == 0) {
            continue;
        }
        const int type = p > 0 ? p : -p;
        const int value = MaterialValue[type];
        balance += (p > 0 ? value : -value);
        if (type != Pawn && type != King) {
            nonPawn += value;
        }
    }
    // The sum is White minus Black, the stored balance is the mover's view: with Black to move and
    // a rook up, -500 * -1 = 500.
    return balance * SideToMove == MaterialBalance[Ply] && nonPawn == NonPawnMaterial[Ply];
}

}  // namespace rules

// The one model of the game: board, side to move, per-ply state, move stack and game record.
// There is one game at a time; the user's moves, the search and take-back all work on it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_catalog.h"

namespace rules {

using PieceCode = std::int16_t;  // 0 empty, 1..6 white, -1..-6 black, 100 off the board
using Square = std::int16_t;     // 10 * (rank + 1) + file: a1 = 21, h1 = 28, a8 = 91, h8 = 98
using Side = std::int16_t;       // +1 white, -1 black; a piece of type t of side s is s * t

inline constexpr PieceCode OffBoard = 100;
inline constexpr PieceCode Pawn = 1, Rook = 2, Bishop = 3, Knight = 4, Queen = 5, King = 6;
inline constexpr Side White = 1, Black = -1;

inline constexpr int MaxPly = 31;  // per-ply arrays: plies 0..30
// Room for 31 plies of the largest possible list, so a deep analysis can never exhaust it.
inline constexpr int MoveStackSize = 31 * 256;
inline constexpr int GameRecordSize = 500;                       // entries 1..500
inline constexpr int HistorySize = GameRecordSize + MaxPly + 1;  // game plus a search line

// Castling kinds of a Move.
inline constexpr std::int16_t NoCastling = 0;
inline constexpr std::int16_t KingSideCastling = 1;
inline constexpr std::int16_t QueenSideCastling = 2;
// Where castling starts: the kings' squares, and the rooks' as steps from their king's.
inline constexpr Square WhiteKingHome = 25;   // e1
inline constexpr Square BlackKingHome = 95;   // e8
inline constexpr int KingSideRookStep = 3;    // h1, h8
inline constexpr int QueenSideRookStep = -4;  // a1, a8
inline constexpr int CastlingKingStep = 2;    // the king's way on either side: g1, c1
constexpr Square KingHome(Side side) {
    return side == White ? WhiteKingHome : BlackKingHome;
}

struct Move {
    std::int16_t From;
    std::int16_t To;
    std::int16_t Captured;   // type 1..5 taken, 0 none; en passant has 1
    std::int16_t Promotion;  // type of the new piece 5, 4, 3, 2; 0 otherwise
    std::int16_t Castling;   // NoCastling, KingSideCastling or QueenSideCastling
    std::int16_t EpSquare;   // double step: square passed over; en passant: pawn taken; else 0
    std::int16_t Score;      // ordering score of the engine; its TriedMoveScore marks a tried move
};

// The same move by its squares and promotion, whatever the other fields say.
inline bool SameMove(const Move& a, const Move& b) {
    return a.From == b.From && a.To == b.To && a.Promotion == b.Promotion;
}

using BoardArray = PieceCode[120];

// Constant tables.
extern const PieceCode InitialBoard[120];
// Diagonals 0..3, orthogonals 4..7, knight jumps 8..15.
inline constexpr std::int16_t DirectionOffsets[16] = {-9, -11, 9,  11, -1,  10,  1,   -10,
                                                      19, 21,  12, -8, -19, -21, -12, 8};
struct DirectionRange {
    std::int16_t First;
    std::int16_t Last;
    bool Slides;
};
// By piece type; the pawn's range is empty.
inline constexpr DirectionRange PieceDirections[7] = {
    {0, 0, false},  {-1, -1, false}, {4, 7, true},  {0, 3, true},
    {8, 15, false}, {0, 7, true},    {0, 7, false},
};
inline constexpr std::int16_t MaterialValue[7] = {0, 100, 500, 350, 325, 900, 0};  // king 0
// Piece letters by type. The notation a person reads (move list, thinking panel, printer) takes
// the chosen language's table; move entry (E7E8S) and the reading of German SAN keep the German
// one whatever the language, and game files write SAN's own letters.
inline constexpr char GermanLetters[] = ".BTLSDK";
inline constexpr char EnglishLetters[] = ".PRBNQK";
inline constexpr char GermanLettersBlank[] = "  TLSDK";  // blanks for empty and pawn
inline constexpr char EnglishLettersBlank[] = "  RBNQK";
struct NotationLetterTable {
    const char* German;
    const char* English;
    char operator[](int type) const {
        return (platform::EnglishWords() ? English : German)[type];
    }
};
inline constexpr NotationLetterTable PieceLetters{GermanLetters, EnglishLetters};
inline constexpr NotationLetterTable PieceLettersBlank{GermanLettersBlank, EnglishLettersBlank};

// Two border rows keep every knight jump inside the array; one border column is enough
// because column 9 of a row touches column 0 of the next.
extern PieceCode Board[120];    // the working position; the search plays on it
extern Side SideToMove;         // side to move on the Board; flipped by make and unmake
extern Side RootSide;           // side to move in the game position as screen and root see it
extern Square WhiteKingSquare;  // kept by make and unmake
extern Square BlackKingSquare;
extern std::int16_t TouchCount[99];   // made moves whose From or To is the square
extern std::int16_t HasCastled[3];    // indexed by Side + 1: [0] black, [2] white
extern std::int16_t Ply;              // depth of the current search line, 0 = game position
extern std::int16_t HistoryIndex;     // half-moves made since the new game, search line included
extern std::uint8_t ReversibleCount;  // half-moves since the last capture or pawn move
// ReversibleCount after the k-th half-move; entry 0 is the count the game started from.
extern std::uint8_t ReversibleHistory[HistorySize];
// Board as it stood when ReversibleCount was k (entries 1..49 are used; no entry 0).
extern BoardArray PositionHistory[256];
extern bool GameOver;             // drawn, mated or stalemated: no more moves are played
extern bool FiftyMoveDraw;        // the fifty-move draw was reached after the last game move
extern bool RepetitionDraw;       // a threefold repetition was found after the last game move
extern bool RepetitionFound;      // result of the last TestRepetition (or the fifty-move limit)
extern bool GameTooLong;          // the GameRecord is full; the game ended as a game
extern std::string GameMoveText;  // the game's half-moves as E2E4..., at most 63 of them
extern std::int16_t ReplayEnd;    // recorded half-moves up to which replay can go forward

// Per-ply state, indexed by Ply 0..30; MakeMove writes entry Ply + 1 from entry Ply.
extern std::int16_t EpTarget[MaxPly + 1];         // square passed by the last double step, or 0
extern std::int16_t ListStart[MaxPly + 2];        // MoveStack index of the first move of a ply
extern std::int16_t MaterialBalance[MaxPly + 1];  // side to move's material minus the other's
extern std::int16_t NonPawnMaterial[MaxPly + 1];  // rooks, bishops, knights, queens of both
extern std::int16_t ArrivalSquare[MaxPly + 1];    // To square of the move that led into the ply
// From square of the move that led into the ply; 0 for castling or an en-passant capture,
// which open or close more than the one line through From.
extern std::int16_t DepartureSquare[MaxPly + 1];

extern Move MoveStack[MoveStackSize + 1];
extern std::int16_t MoveCount;  // next free MoveStack index

extern Move GameRecord[GameRecordSize + 1];           // entry k: the game's k-th half-move
extern std::int32_t ClockRecord[GameRecordSize + 1];  // mover's total time after half-move k
extern std::int32_t WhiteClockTotal;                  // hundredths of a second
extern std::int32_t BlackClockTotal;
extern std::int32_t LastMoveStamp;  // time of day (hundredths) when the last game move was made

inline std::int16_t& HasCastledOf(Side s) {
    return HasCastled[s + 1];
}

void NewGame();                // the initial position and every counter reset; nothing drawn
void CollapseRoot();           // the state reached by a game move becomes ply 0
void SavePosition(int entry);  // Board into PositionHistory[entry]
void TestRepetition();         // sets RepetitionFound for entry ReversibleCount
bool BoardIsOk();              // border, king squares and material agree (debug check)

}  // namespace rules

#include "rules/listed_move.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Move;

std::string Describe(const Move& m) {
    return std::to_string(m.From) + "-" + std::to_string(m.To) + " x" + std::to_string(m.Captured) +
           " =" + std::to_string(m.Promotion) + " c" + std::to_string(m.Castling) + " ep" +
           std::to_string(m.EpSquare) + " s" + std::to_string(m.Score);
}

constexpr int Squares = 120;
constexpr int Promotions[] = {0,           rules::Queen, rules::Knight, rules::Bishop,
                              rules::Rook, rules::Pawn,  rules::King};

// Every move of the full list is rebuilt field for field; every other square pair and
// promotion, off the board ones among them, is refused and leaves the move as it was.
void CompareHere(const std::string& where) {
    rules::GenerateMoves(1);
    static bool listed[Squares][Squares][rules::King + 1];
    std::memset(listed, 0, sizeof listed);
    for (const Move& m : rules_test::ListedMoves()) {
        listed[m.From][m.To][m.Promotion] = true;
        Move rebuilt{};
        ASSERT_EQ(1, rules::ListedMove(m.From, m.To, m.Promotion, rebuilt)) << where;
        ASSERT_EQ(Describe(m), Describe(rebuilt)) << where;
    }
    const Move untouched{1, 2, 3, 4, 5, 6, 7};
    for (int from = 0; from < Squares; ++from) {
        for (int to = 0; to < Squares; ++to) {
            for (const int promotion : Promotions) {
                if (listed[from][to][promotion]) {
                    continue;
                }
                Move m = untouched;
                ASSERT_EQ(0, rules::ListedMove(from, to, promotion, m))
                    << where << " " << from << "-" << to << "=" << promotion;
                ASSERT_TRUE(std::memcmp(&untouched, &m, sizeof m) == 0)
                    << where << " " << Describe(m);
            }
        }
    }
}

// The positions, and those one pseudo-legal move on, bring double steps and en passant for
// both sides, castling both ways and through attacked squares, promotions with and without a
// capture, kings in reach of a capture and pieces on every edge.
TEST(ListedMove, AgreesWithTheFullGeneratorMoveForMove) {
    const char* const fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "4k3/1P4Pp/8/3pP3/5pPp/8/pp6/R3K2R b KQ g3 0 1",
        "7k/3N2qp/b5r1/2p1Qn2/1pPp4/1P1P2B1/6PK/R3R3 b - c3 0 1",
        "r3k2r/8/8/8/8/5b2/8/R3K2R w KQkq - 0 1",
    };
    for (const char* fen : fens) {
        rules::FenPosition position;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(fen, position)) << fen;
        rules::NewGame();
        rules::SetFenPosition(position);
        CompareHere(fen);
        if (HasFatalFailure()) {
            return;
        }
        rules::GenerateMoves(1);
        for (int i = rules::ListStart[0]; i < rules::ListStart[1]; ++i) {
            rules::MakeMove(i);
            CompareHere(std::string(fen) + " after " + std::to_string(rules::MoveStack[i].From) +
                        "-" + std::to_string(rules::MoveStack[i].To));
            rules::UnmakeMove(i);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

}  // namespace

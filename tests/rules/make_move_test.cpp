/*
 * Checks that MakeMove updates the board and its derived values, that UnmakeMove restores them,
 * and that the attack tests agree with the board. A move is named by its index in MoveStack, so it
 * has to be generated in the current position before it is made. Moves are taken back in reverse
 * order with the same index. Material is kept per ply from the view of the side to move, so its
 * sign turns with every move.
 */
#include "rules/make_move.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/game_state.h"
#include "rules/movegen.h"
#include "tests/rules/position_fixture.h"

namespace {

using rules::Board;
using rules_test::Sq;

using namespace rules_test::pieces;

// The index of the generated move from-to with the given promotion, or -1.
int Find(const char* from, const char* to, int promotion = 0) {
    // Generates at the current ply, so an index found at an earlier ply stays usable for its
    // UnmakeMove. The result may be -1, which must not reach MakeMove.
    rules::GenerateMoves(1);
    for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
        const rules::Move& m = rules::MoveStack[i];
        // Promotion is part of the match because a promoting pawn has several entries with the
        // same two squares.
        if (m.From == Sq(from) && m.To == Sq(to) && m.Promotion == promotion) {
            return i;
        }
    }
    return -1;
}

TEST(MakeMove, DoubleStepThenKnightMoveAndBack) {
    rules::NewGame();
    const int e2e4 = Find("e2", "e4");
    ASSERT_GE(e2e4, 0);
    rules::MakeMove(e2e4);
    EXPECT_EQ(1, rules::Ply);
    // 45 is e3, the square the pawn passed over between e2 (35) and e4 (55).
    EXPECT_EQ(45, rules::EpTarget[1]);
    EXPECT_EQ(0, rules::ReversibleCount);
    EXPECT_EQ(1, rules::TouchCount[35]);
    EXPECT_EQ(1, rules::TouchCount[55]);
    EXPECT_EQ(55, rules::ArrivalSquare[1]);
    EXPECT_EQ(0, rules::MaterialBalance[1]);
    EXPECT_EQ(6500, rules::NonPawnMaterial[1]);
    EXPECT_EQ(rules::Black, rules::SideToMove);
    const int g8f6 = Find("g8", "f6");
    ASSERT_GE(g8f6, 0);
    rules::MakeMove(g8f6);
    // The pawn move put the count at 0 and the knight move raises it to 1; ReversibleHistory keeps
    // the value for the history index, here 2.
    EXPECT_EQ(1, rules::ReversibleCount);
    EXPECT_EQ(1, rules::ReversibleHistory[2]);
    EXPECT_EQ(0, rules::EpTarget[2]);
    rules::UnmakeMove(g8f6);
    EXPECT_EQ(0, rules::ReversibleCount);
    rules::UnmakeMove(e2e4);
    EXPECT_EQ(0, std::memcmp(Board, rules::InitialBoard, sizeof Board));
    EXPECT_EQ(0, rules::Ply);
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(rules::White, rules::SideToMove);
    EXPECT_EQ(0, rules::TouchCount[35] + rules::TouchCount[55] + rules::TouchCount[97]);
}

TEST(MakeMove, EnPassantTakesThePawnBesideAndUnmakeRestoresIt) {
    rules_test::SetUpPieces({{"e1", K}, {"e5", P}, {"d7", -P}, {"e8", -K}}, rules::Black);
    rules::MakeMove(Find("d7", "d5"));
    // Taken after the double step, from White's view. The capture turns the sign for Black and
    // costs Black a pawn: with one pawn each the balance goes from 0 to -100.
    const int balance = rules::MaterialBalance[rules::Ply];
    const int ep = Find("e5", "d6");
    ASSERT_GE(ep, 0);
    rules::MakeMove(ep);
    EXPECT_EQ(0, Board[Sq("d5")]);
    EXPECT_EQ(P, Board[Sq("d6")]);
    EXPECT_EQ(-balance - 100, rules::MaterialBalance[rules::Ply]);
    EXPECT_EQ(0, rules::ReversibleCount);
    rules::UnmakeMove(ep);
    EXPECT_EQ(-P, Board[Sq("d5")]);
    EXPECT_EQ(0, Board[Sq("d6")]);
    EXPECT_EQ(P, Board[Sq("e5")]);
    EXPECT_TRUE(rules::BoardIsOk());
}

TEST(MakeMove, CapturingPromotionToKnightAndBack) {
    rules_test::SetUpPieces({{"a1", K}, {"g7", P}, {"h8", -R}, {"a8", -K}}, rules::White);
    const int m = Find("g7", "h8", N);
    ASSERT_GE(m, 0);
    rules::MakeMove(m);
    EXPECT_EQ(N, Board[98]);
    EXPECT_EQ(0, Board[87]);
    // Before the move White has a pawn against a rook, 100 - 500 = -400. Seen from Black that is
    // 400, less the lost rook (500) and the pawn's gain in becoming a knight (325 - 100 = 225),
    // which gives -325.
    EXPECT_EQ(400 - 500 - 225, rules::MaterialBalance[1]);
    // This total covers both colours and leaves pawns out: the black rook's 500 goes and the new
    // knight's 325 comes in.
    EXPECT_EQ(500 - 500 + 325, rules::NonPawnMaterial[1]);
    rules::UnmakeMove(m);
    EXPECT_EQ(P, Board[87]);
    EXPECT_EQ(-R, Board[98]);
    EXPECT_TRUE(rules::BoardIsOk());
}

TEST(MakeMove, CastlingMovesTheRookButTouchesOnlyKingSquares) {
    struct Case {
        rules::Side Side;
        const char* KingTo;
        const char* RookFrom;
        const char* RookTo;
        int Type;
    };
    const Case cases[] = {{rules::White, "g1", "h1", "f1", rules::KingSideCastling},
                          {rules::White, "c1", "a1", "d1", rules::QueenSideCastling},
                          {rules::Black, "g8", "h8", "f8", rules::KingSideCastling},
                          {rules::Black, "c8", "a8", "d8", rules::QueenSideCastling}};
    for (const Case& c : cases) {
        rules_test::SetUpPieces(
            {{"e1", K}, {"a1", R}, {"h1", R}, {"e8", -K}, {"a8", -R}, {"h8", -R}}, c.Side);
        const char* kingFrom = c.Side == rules::White ? "e1" : "e8";
        const int m = Find(kingFrom, c.KingTo);
        ASSERT_GE(m, 0) << c.KingTo;
        EXPECT_EQ(c.Type, rules::MoveStack[m].Castling);
        rules::MakeMove(m);
        EXPECT_EQ(0, Board[Sq(kingFrom)]);
        // A side is 1 or -1 and black pieces are stored negated, so the product gives the piece
        // code in that side's colour.
        EXPECT_EQ(c.Side * K, Board[Sq(c.KingTo)]);
        EXPECT_EQ(0, Board[Sq(c.RookFrom)]);
        EXPECT_EQ(c.Side * R, Board[Sq(c.RookTo)]);
        EXPECT_EQ(Sq(c.KingTo),
                  c.Side == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare);
        EXPECT_EQ(1, rules::HasCastledOf(c.Side));
        // The rook's move is not counted in TouchCount, so code that reads the count of a rook's
        // home square must not expect castling to show there.
        EXPECT_EQ(0, rules::TouchCount[Sq(c.RookFrom)]);
        // Castling counts as a reversible move here: it raises the count instead of resetting it.
        EXPECT_EQ(1, rules::ReversibleCount);
        rules::UnmakeMove(m);
        EXPECT_EQ(c.Side * R, Board[Sq(c.RookFrom)]);
        EXPECT_EQ(0, Board[Sq(c.RookTo)]);
        EXPECT_EQ(0, rules::HasCastledOf(c.Side));
        EXPECT_TRUE(rules::BoardIsOk());
    }
}

TEST(IsAttacked, LinesKnightsPawnsAndKings) {
    struct Case {
        const char* Piece;
        rules::PieceCode Code;
        const char* Target;
        int Expected;
    };
    // The zeros mark the limits: a king two ranks away, a rook off the line, a bishop on the same
    // rank, and pawns that stand straight ahead of or beyond the target. White pawns attack the
    // two squares diagonally in front, so d4 and f4 reach e5 but e4 and d6 do not.
    const Case cases[] = {
        {"e3", K, "e5", 0}, {"e4", K, "e5", 1}, {"d4", K, "e5", 1}, {"a5", R, "e5", 1},
        {"a1", R, "e5", 0}, {"b2", B, "e5", 1}, {"b2", Q, "e5", 1}, {"e2", Q, "e5", 1},
        {"c4", N, "e5", 1}, {"c5", N, "e5", 0}, {"d4", P, "e5", 1}, {"f4", P, "e5", 1},
        {"e4", P, "e5", 0}, {"d6", P, "e5", 0}, {"b5", B, "e5", 0}, {"e1", R, "e5", 1},
    };
    for (const Case& c : cases) {
        rules_test::SetUpPieces({{"h1", K}, {"h8", -K}}, rules::White);
        // The piece is written straight onto Board after set-up, so IsAttacked has to find it
        // there, even when it is a second white king.
        Board[Sq(c.Piece)] = c.Code;
        EXPECT_EQ(c.Expected, rules::IsAttacked(Sq(c.Target), rules::White))
            << c.Piece << " " << c.Target;
        EXPECT_EQ(0, rules::IsAttacked(Sq(c.Target), rules::Black)) << c.Piece;
    }
    // A piece in between shields; the square's own content plays no part.
    rules_test::SetUpPieces({{"h1", K}, {"h8", -K}, {"a5", R}, {"c5", -N}, {"e5", -Q}},
                            rules::White);
    EXPECT_EQ(0, rules::IsAttacked(Sq("e5"), rules::White));
    EXPECT_EQ(1, rules::IsAttacked(Sq("b5"), rules::White));
    rules_test::SetUpPieces({{"h1", K}, {"h8", -K}, {"e6", -P}}, rules::White);
    EXPECT_EQ(1, rules::IsAttacked(Sq("d5"), rules::Black));
    EXPECT_EQ(0, rules::IsAttacked(Sq("d7"), rules::Black));
}

// After every pseudo-legal move of random games, the attack test that looks only at what the
// move changed agrees with the full one wherever the square was not attacked before the move.
TEST(AttackedAfterLastMove, AgreesWithTheFullTestInRandomGames) {
    std::uint32_t seed = 99;
    int compared = 0;
    for (int game = 0; game < 40; ++game) {
        rules::NewGame();
        for (int ply = 0; ply < 150; ++ply) {
            // Brings Ply back to 0 after the move played in the last round, which is why the list
            // below lies between ListStart[0] and ListStart[1].
            rules::CollapseRoot();
            rules::GenerateMoves(1);
            const rules::Side side = rules::SideToMove;
            const rules::Side other = static_cast<rules::Side>(-side);
            std::vector<int> legal;
            for (int i = rules::ListStart[0]; i < rules::ListStart[1]; ++i) {
                // Both kings are tested before the move, because AttackedAfterLastMove is compared
                // only where the king was not already attacked.
                const bool ownBefore =
                    rules::IsAttacked(
                        side == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare,
                        other) == 1;
                const rules::Square otherKing =
                    side == rules::White ? rules::BlackKingSquare : rules::WhiteKingSquare;
                const bool otherBefore = rules::IsAttacked(otherKing, side) == 1;
                rules::MakeMove(i);
                // Read again after the move, since the king itself may have moved; the square
                // tested is then a different one from that in ownBefore. The other king's square
                // cannot change by this side's move.
                const rules::Square ownKing =
                    side == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
                const int ownAfter = rules::IsAttacked(ownKing, other);
                if (!ownBefore) {
                    EXPECT_EQ(ownAfter, rules::AttackedAfterLastMove(ownKing, other));
                    ++compared;
                }
                if (!otherBefore) {
                    EXPECT_EQ(rules::IsAttacked(otherKing, side),
                              rules::AttackedAfterLastMove(otherKing, side));
                    ++compared;
                }
                if (ownAfter == 0) {
                    legal.push_back(i);
                }
                rules::UnmakeMove(i);
            }
            if (legal.empty()) {
                break;
            }
            // Unsigned arithmetic wraps, so the fixed seed replays the same games on every run.
            // The low 8 bits are dropped because in such a generator they repeat after a short
            // cycle.
            seed = seed * 1664525u + 1013904223u;
            rules::MakeMove(legal[(seed >> 8) % legal.size()]);
        }
    }
    EXPECT_GT(compared, 100000);
}

}  // namespace

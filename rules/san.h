// Standard algebraic notation: written with English piece letters, as game files have it; read
// as other programs write it and as the user types it.
#pragma once

#include <string>
#include <vector>

#include "rules/game_state.h"

namespace rules {

std::vector<Move> LegalMoves();  // of the position at Ply, in generation order
// A legal move of the position at Ply, before it is made: Nbd2, exd6, e8=Q+, O-O, Qh4#.
std::string SanText(const Move& move);
// A move as other programs write it in a game file (SAN with English or German piece letters,
// long algebraic with or without a letter: Nf3, Sf3, g1-f3, e1g1, O-O or 0-0, signs, "e.p.",
// "ep"; x or ':' only on a capture): 1 with the one legal move the text names, 0 when it names
// none or several.
int ParseSan(const std::string& text, Move& move);
// The same for a move typed in any case, where B may be a bishop, the pawn (in German) or the
// b-file, P the pawn (in English) and D the queen or the d-file: 1 when all readings together
// name exactly one legal move.
int ParseTypedMove(const std::string& text, Move& move);
std::string MoveEntryText(const Move& move);  // E2E4, E7E8S: the move as PlayMoveText takes it
// Makes the legal move on the rules alone, as the new game position: 1 made, 0 not legal.
int MakeLegalMove(const Move& move);
// The game's half-moves 1..HistoryIndex in SAN, replayed from the position it started from;
// the game state is left exactly as it was.
std::vector<std::string> GameSan();
// Puts the game's start position on the Board, with no half-move played; nothing is drawn.
// 1 set up; 0 when StartFen cannot be read, and the game state stays as it was.
int SetUpStartPosition();

}  // namespace rules

// The board: its panel and cells, the coordinate strips and the pieces' pictures.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace screen {

int LoadPieceImages();  // 1 loaded; 0 after a message on the console naming the file and fault
void DrawBoardBase();
void DrawCoordinates();
void DrawAllPieces();
void DrawEmptySquare(rules::Square s);  // callers hide the pointer around groups of squares
void DrawPieceSquare(rules::Square s);
bool SquareIsDark(int f, int r);
void ShadowText(int x, int y, const std::string& text, bool inverse);

}  // namespace screen

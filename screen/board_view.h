// The board: its panel and cells, the coordinate strips and the pieces' pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace screen {

inline constexpr char PieceImageFile[] = "figuren.vga";
inline constexpr int PieceImageCount = 24;  // picture numbers 0..11, light then dark square

// By picture number (black king 0 .. black pawn 5, white pawn 6 .. white king 11) and
// background (0 light, 1 dark square); each picture holds its own background.
extern std::vector<std::uint8_t> PieceImages[12][2];

extern bool ShowCoordinates;  // file letters and rank digits drawn ("KA")
extern bool BoardRotated;     // black at the bottom                 ("BD")

int LoadPieceImages();  // 1 loaded; 0 after a message on the console naming the file and fault
int LoadPieceImagesFrom(const std::string& path);  // the same from a given file
void DrawBoardBase();
void DrawCoordinates();
void DrawAllPieces();
void DrawEmptySquare(rules::Square s);  // callers hide the pointer around groups of squares
void DrawPieceSquare(rules::Square s);
bool SquareIsDark(int f, int r);
void SquareCorner(rules::Square s, int& x, int& y);  // top left of the interior, as oriented
void ShadowText(int x, int y, const std::string& text, bool inverse);

}  // namespace screen

/*
 * Paints the board in layers: DrawBoardBase lays the bevelled cells, DrawAllPieces then fills each
 * cell's interior and puts the pictures on it, and DrawCoordinates letters the strips around. A
 * square number is 10 * (rank + 1) + file, so a1 is 21 and h8 is 98. SquareCorner turns it into
 * pixels and applies BoardRotated, so after that flag changes both pieces and coordinates must be
 * drawn again.
 */
#include "screen/board_view.h"

#include "platform/surface.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace screen {

// Variables of their own, apart from the pair of the same names in rules: setting one pair does
// not change the other.
bool ShowCoordinates;
bool BoardRotated;

namespace {

inline constexpr int DarkSquareColour = platform::Brown;
inline constexpr int LightSquareColour = platform::Yellow;

int FileOf(rules::Square s) {
    return s % 10;
}

int RankOf(rules::Square s) {
    return s / 10 - 1;
}

int SquareColour(rules::Square s) {
    return SquareIsDark(FileOf(s), RankOf(s)) ? DarkSquareColour : LightSquareColour;
}

void FillInterior(rules::Square s) {
    int x;
    int y;
    SquareCorner(s, x, y);
    platform::SetFillColor(SquareColour(s));
    platform::Bar(x, y, x + InteriorSize - 1, y + InteriorSize - 1);
}

void DrawCell(int j, int i) {
    const int x = GridX + CellSize * j;
    const int y = GridY + CellSize * i;
    const int e = CellSize - 1;  // the cell's last pixel
    // Column j and row i count from the top left, so the bottom left cell gives 1 + 1, even and
    // dark. Rotation needs no case here: it turns file and rank into 9 minus each, which keeps the
    // sum's parity.
    bool dark = ((j + 1) + (8 - i)) % 2 == 0;
    platform::SetFillColor(dark ? DarkSquareColour : LightSquareColour);
    platform::Bar(x, y, x + e, y + e);
    platform::SetColor(dark ? platform::Yellow : platform::White);
    platform::Line(x, y + e, x, y);
    platform::Line(x, y, x + e, y);
    platform::SetColor(dark ? platform::Black : platform::DarkGray);
    platform::Line(x + 1, y + e, x + e, y + e);
    platform::Line(x + e, y + e, x + e, y + 1);
}

}  // namespace

bool SquareIsDark(int f, int r) {
    return (f + r) % 2 == 0;
}

void SquareCorner(rules::Square s, int& x, int& y) {
    int f = FileOf(s);
    int r = RankOf(s);
    // e4 is 55, file 5 and rank 4: column 4, row 4 as white sees it, column 3, row 3 when rotated.
    const int column = BoardRotated ? 8 - f : f - 1;
    const int row = BoardRotated ? r - 1 : 8 - r;
    x = GridX + CellSize * column + InteriorInset;
    y = GridY + CellSize * row + InteriorInset;
}

void DrawBoardBase() {
    if (!platform::ScreenShown) {
        return;
    }
    HidePointer();
    Panel(BoardRect);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            DrawCell(j, i);
        }
    }
    ShowPointer();
}

void DrawCoordinates() {
    if (!platform::ScreenShown) {
        return;
    }
    HidePointer();
    // The strips are wiped before the flag is looked at, so switching the coordinates off also
    // erases them.
    platform::SetFillColor(PanelColour);
    for (const Rect& strip : {TopStripRect, LeftStripRect, RightStripRect, BottomStripRect}) {
        platform::Bar(strip.X1, strip.Y1, strip.X2, strip.Y2);
    }
    ShowPointer();
    if (!ShowCoordinates) {
        return;
    }
    for (int i = 0; i < 8; ++i) {
        std::string letter(1, static_cast<char>(BoardRotated ? 'h' - i : 'a' + i));
        ShadowText(FileLetterX + CellSize * i, TopLetterY, letter, false);
        ShadowText(FileLetterX + CellSize * i, BottomLetterY, letter, false);
    }
    for (int i = 0; i < 8; ++i) {
        std::string digit(1, static_cast<char>(BoardRotated ? '1' + i : '8' - i));
        ShadowText(LeftDigitX, RankDigitY + CellSize * i, digit, false);
        ShadowText(RightDigitX, RankDigitY + CellSize * i, digit, false);
    }
}

void ShadowText(int x, int y, const std::string& text, bool inverse) {
    platform::SetTextJustify(platform::CenterText, platform::CenterText);
    platform::SetTextStyle(platform::DefaultFont, 1);
    HidePointer();
    platform::SetColor(inverse ? platform::Black : platform::White);
    platform::OutTextXY(x + 1, y + 1, text);
    platform::SetColor(inverse ? platform::White : platform::Black);
    platform::OutTextXY(x, y, text);
    ShowPointer();
}

void DrawAllPieces() {
    if (!platform::ScreenShown) {
        return;
    }
    HidePointer();
    for (int r = 1; r <= 8; ++r) {
        for (int f = 1; f <= 8; ++f) {
            rules::Square s = static_cast<rules::Square>(10 * (r + 1) + f);
            // The fill is what clears an empty square, since DrawPieceSquare paints nothing there.
            FillInterior(s);
            DrawPieceSquare(s);
        }
    }
    ShowPointer();
}

void DrawEmptySquare(rules::Square s) {
    if (!platform::ScreenShown) {
        return;
    }
    FillInterior(s);
}

void DrawPieceSquare(rules::Square s) {
    if (!platform::ScreenShown || s < 21 || s > 98) {
        return;
    }
    rules::PieceCode p = rules::Board[s];
    if (p == 0 || p < -rules::King || p > rules::King) {
        return;
    }
    // Leaves no gap for the missing code 0: black king -6 gives 0, black pawn -1 gives 5, white
    // pawn 1 gives 6, white king 6 gives 11.
    int picture = p < 0 ? p + 6 : p + 5;
    const std::vector<std::uint8_t>& image =
        PieceImages[picture][SquareColour(s) == DarkSquareColour ? 1 : 0];
    if (image.empty()) {
        return;
    }
    int x;
    int y;
    SquareCorner(s, x, y);
    platform::PutImage(x, y, image.data());
}

}  // namespace screen

// Where everything stands on the 640 x 480 screen: the regions' panels, the board's geometry,
// the menu rows, the replay buttons and every text field by name. Drawing code, the mouse's
// hit tests and the tests use these names, never the numbers.
#pragma once

#include <cstdint>

namespace screen {

struct Rect {  // corners inclusive
    int X1;
    int Y1;
    int X2;
    int Y2;
};

// Text field origins of the screen regions: column c, row r of the grid of CellWidth x
// CellHeight cells writes at x0 + 8c - 2, y0 + 10r - 3 (the text's left end, its middle).
inline constexpr int CellWidth = 8;
inline constexpr int CellHeight = 10;
struct FieldOrigin {
    int X0;
    int Y0;
};

// A text field: its region's origin, its column and row on the 8 x 10 grid, the characters it
// clears before it is written, and the characters its text may take where that is not its
// width (NoClearing, OwnLength, a toggle's): a longer text is cut to them.
struct Field {
    FieldOrigin Origin;
    int Column;
    int Row;
    std::uint8_t Width;
    std::uint8_t Room = 0;  // 0: the width, or no limit for NoClearing and OwnLength
};
inline constexpr std::uint8_t NoClearing = 0;  // widths with a meaning of their own
inline constexpr std::uint8_t OwnLength = 255;

constexpr Field WithWidth(Field f, std::uint8_t width) {  // the same place, another width
    return {f.Origin, f.Column, f.Row, width, f.Room};
}
// The room of a field at the column up to the next field in its row.
constexpr std::uint8_t RoomUpTo(int column, const Field& next) {
    return static_cast<std::uint8_t>(next.Column - column);
}

inline constexpr int ScreenCentreX = 320;  // where the pointer starts
inline constexpr int ScreenCentreY = 240;
// The title screen's three lines, centred on half the largest x, at these heights.
inline constexpr int TitleNameY = 150;
inline constexpr int TitleVersionY = 305;
inline constexpr int TitleCreditY = 420;

// The regions' panels.
inline constexpr Rect TitleBarRect{0, 0, 639, 21};
inline constexpr Rect CloseBoxRect{621, 5, 633, 16};
inline constexpr Rect BoardRect{0, 25, 361, 386};
inline constexpr Rect MenuRect{365, 25, 436, 386};
inline constexpr Rect ClockPanelRect{440, 25, 639, 58};
inline constexpr Rect MoveListRect{440, 59, 639, 362};
inline constexpr Rect CommandRect{440, 367, 639, 386};
inline constexpr Rect InfoRect{0, 390, 639, 479};

inline constexpr FieldOrigin TitleOrigin{0, 4};
inline constexpr FieldOrigin ClockOrigin{436, 30};
inline constexpr FieldOrigin MoveListOrigin{436, 62};
inline constexpr FieldOrigin CommandOrigin{440, 370};
inline constexpr FieldOrigin InfoOrigin{0, 393};

// The board: 8 x 8 cells of CellSize pixels from the grid's top left; a square's interior
// starts InteriorInset pixels into its cell; a piece picture is PictureSize pixels square.
inline constexpr int GridX = 17;
inline constexpr int GridY = 42;
inline constexpr int CellSize = 41;
inline constexpr Rect GridRect{GridX, GridY, GridX + 8 * CellSize - 1, GridY + 8 * CellSize - 1};
inline constexpr int InteriorInset = 5;
inline constexpr int InteriorSize = 32;
inline constexpr int PictureSize = 31;
inline constexpr Rect TopStripRect{27, 30, 335, 40};  // the coordinate strips
inline constexpr Rect LeftStripRect{5, 52, 15, 360};
inline constexpr Rect RightStripRect{347, 52, 357, 360};
inline constexpr Rect BottomStripRect{27, 372, 335, 382};
inline constexpr int FileLetterX = 37;  // centre of file a's letter (normal orientation)
inline constexpr int TopLetterY = 35;
inline constexpr int BottomLetterY = 377;
inline constexpr int RankDigitY = 62;  // centre of rank 8's digit (normal orientation)
inline constexpr int LeftDigitX = 10;
inline constexpr int RightDigitX = 352;

// The menu: rows 1..14 stand MenuRowStep pixels apart, row 15 at the bottom on its own.
inline constexpr int MenuRows = 15;
inline constexpr Rect FirstMenuRow{368, 28, 433, 50};
inline constexpr int MenuRowStep = 24;
inline constexpr Rect LastMenuRow{368, 364, 433, 383};
inline constexpr Rect MenuRowsRect{368, 28, 433, 383};
constexpr Rect MenuRowRect(int k) {  // k = 1..15
    if (k == MenuRows) {
        return LastMenuRow;
    }
    const int dy = MenuRowStep * (k - 1);
    return {FirstMenuRow.X1, FirstMenuRow.Y1 + dy, FirstMenuRow.X2, FirstMenuRow.Y2 + dy};
}

// The menu's texts, each at an origin of its own, column 1; named by the item and, for a
// toggle, by the text that stands there. The toggles' widths clear the other state's text.
constexpr Field MenuLine(int x0, int y0, int row, std::uint8_t width = NoClearing) {
    const int room = (FirstMenuRow.X2 + 1 - (x0 + CellWidth - 2)) / CellWidth;
    return {{x0, y0}, 1, row, width, static_cast<std::uint8_t>(room)};
}
inline constexpr Field NewGameLine1 = MenuLine(364, 28, 1);
inline constexpr Field NewGameLine2 = MenuLine(364, 28, 2);
inline constexpr Field ComputerLine = MenuLine(364, 52, 1);
inline constexpr Field ComputerOnLine = MenuLine(364, 52, 2, 7);
inline constexpr Field ComputerOffLine = MenuLine(368, 52, 2, 6);
inline constexpr Field ThinkLine = MenuLine(364, 81, 1);
inline constexpr Field CoordinatesLine = MenuLine(364, 100, 1);
inline constexpr Field CoordinatesOnLine = MenuLine(364, 100, 2, 7);
inline constexpr Field CoordinatesOffLine = MenuLine(368, 100, 2, 6);
inline constexpr Field TurnBoardLine1 = MenuLine(368, 124, 1);
inline constexpr Field TurnBoardLine2 = MenuLine(364, 124, 2);
inline constexpr Field SoundClearLine = MenuLine(364, 153, 1, 7);
inline constexpr Field SoundOnLine = MenuLine(364, 153, 1);
inline constexpr Field SoundOffLine = MenuLine(368, 153, 1);
inline constexpr Field PrintMovesLine = MenuLine(364, 172, 1);
inline constexpr Field PrintMovesOnLine = MenuLine(368, 172, 2);
inline constexpr Field PrintMovesOffLine = MenuLine(364, 172, 2);
inline constexpr Field PrintPositionLine1 = MenuLine(364, 196, 1);
inline constexpr Field PrintPositionLine2 = MenuLine(364, 196, 2);
inline constexpr Field BookOnLine = MenuLine(368, 225, 1);
inline constexpr Field BookOffLine = MenuLine(364, 225, 1);
inline constexpr Field ChooseBookLine1 = MenuLine(368, 244, 1);
inline constexpr Field ChooseBookLine2 = MenuLine(364, 244, 2);
inline constexpr Field InfoOnLine = MenuLine(368, 368, 1);
inline constexpr Field InfoOffLine = MenuLine(364, 368, 1);

// The six replay buttons' panels stand ReplayButtonStep pixels apart.
inline constexpr int ReplayButtonCount = 6;
inline constexpr Rect FirstReplayButton{444, 346, 475, 358};
inline constexpr int ReplayButtonStep = 32;
// Where a click counts for each button, "I<" to ">I"; ">>" and ">I" share x 602..603, and the
// one tested first wins.
inline constexpr Rect ReplayClickRects[ReplayButtonCount] = {
    {444, 346, 475, 358}, {476, 346, 507, 358}, {512, 346, 537, 358},
    {544, 346, 571, 358}, {572, 346, 603, 358}, {602, 346, 635, 358},
};
inline constexpr Rect ReplayRowRect{444, 346, 635, 358};
// Each button's label has an origin of its own, column 1, row 1.
inline constexpr int ReplayLabelX[ReplayButtonCount] = {447, 479, 515, 547, 575, 607};
constexpr Field ReplayLabelField(int i) {
    return {{ReplayLabelX[i], FirstReplayButton.Y1}, 1, 1, NoClearing};
}
constexpr Rect ReplayButtonRect(int i) {  // i = 0..5, "I<" to ">I"
    return {FirstReplayButton.X1 + ReplayButtonStep * i, FirstReplayButton.Y1,
            FirstReplayButton.X2 + ReplayButtonStep * i, FirstReplayButton.Y2};
}

// Title bar, up to the close box.
inline constexpr Field TitleField{TitleOrigin, 1, 1, NoClearing,
                                  (CloseBoxRect.X1 - (TitleOrigin.X0 + CellWidth - 2)) / CellWidth};

// Clock panel: names, side-to-move markers and the clocks.
inline constexpr Field WhiteMarkerField{ClockOrigin, 4, 1, 1};
inline constexpr Field BlackMarkerField{ClockOrigin, 14, 1, 1};
inline constexpr Field WhiteNameField{ClockOrigin, 6, 1, NoClearing, RoomUpTo(6, BlackMarkerField)};
inline constexpr Field BlackNameField{
    ClockOrigin, 16, 1, NoClearing,
    (ClockPanelRect.X2 - 1 - (ClockOrigin.X0 + CellWidth * 16 - 2)) / CellWidth};
inline constexpr Field WhiteClockField{ClockOrigin, 6, 2, 8};
inline constexpr Field BlackClockField{ClockOrigin, 16, 2, 8};
constexpr Field ClockFieldOf(bool white) {
    return white ? WhiteClockField : BlackClockField;
}

// Move list: row k holds full move k, white's half-move from column 1, black's from column 16;
// the result line under the moves carries mate, stalemate and the draws.
constexpr Field MoveRowField(int row) {  // the whole row
    return {MoveListOrigin, 1, row, 24};
}
constexpr Field WhiteMoveField(int row) {
    return {MoveListOrigin, 1, row, 14};
}
constexpr Field BlackMoveField(int row) {
    return {MoveListOrigin, 16, row, 9};
}
inline constexpr int MoveRowHeight = 10;
inline constexpr Rect ScrollUpRect{442, 75, 633, 337};    // rows 2 and on, moved up one row
inline constexpr Rect ScrollDownRect{442, 65, 633, 314};  // rows 1 to 25, moved down one row
inline constexpr Field ResultField{MoveListOrigin, 2, 28, 23};
// The evaluation graph in place of the rows; a click there turns between the two.
inline constexpr Rect GraphRect{442, 63, 637, 332};

// Command field: the prompt, and the input strip after it.
inline constexpr Field PromptField{CommandOrigin, 1, 1, 21};
inline constexpr Field InputField{CommandOrigin, 3, 1, 21};

// Information panel, row 1: the opening line, the book's error text over it, and the level.
inline constexpr int OpeningMovesShown = 6;
constexpr Field OpeningMoveField(int j) {  // the game's j-th half-move, j = 1..6
    return {InfoOrigin, 5 * j + 7, 1, 5};
}
inline constexpr Field BookErrorField{InfoOrigin, 12, 1, 31};
inline constexpr Field LevelField{InfoOrigin, 52, 1, 26};

// Information panel, row 3: a refused game or position, a game file that could not be written.
inline constexpr Field MessageField{InfoOrigin, 1, 3, 78};

// Information panel, rows 5 to 8: what the search does.
inline constexpr Field SearchField{InfoOrigin, 8, 5, 16};       // cleared whole
inline constexpr Field SearchStateField{InfoOrigin, 8, 5, 14};  // "Eröffnungsbuch" and such
inline constexpr Field RootMoveField{InfoOrigin, 8, 5, 8};      // the root move searched
inline constexpr Field RootCounterField{InfoOrigin, 17, 5, 7};  // (01|34)
inline constexpr Field RootNumberField{InfoOrigin, 18, 5, 2};   // its first number
inline constexpr Field DepthField{InfoOrigin, 32, 5, 3};
inline constexpr Field EvaluationField{InfoOrigin, 51, 5, 13};
inline constexpr Field EvaluationTextField{InfoOrigin, 51, 5, 11};  // "Matt" or "Patt"
inline constexpr Field WindowField{InfoOrigin, 21, 6, 19};
inline constexpr Field BestLineField{InfoOrigin, 5, 7, 74};
inline constexpr Field BestLineClearField{InfoOrigin, 5, 7, 71};  // at the start of a search
inline constexpr int BookMovesShown = 15;
constexpr Field BookMoveField(int j) {  // the j-th move of the book line's continuation
    return {InfoOrigin, 5 * j, 7, 4};
}
inline constexpr Field NodesField{InfoOrigin, 9, 8, 11};
inline constexpr Field NodesPerSecondField{InfoOrigin, 31, 8, 7};
inline constexpr Field BestTimeField{InfoOrigin, 45, 8, 8};     // a later root move became best
inline constexpr Field SettledTimeField{InfoOrigin, 54, 8, 8};  // first move settled or changed
inline constexpr Field ThinkTimeField{InfoOrigin, 63, 8, 8};    // the whole think

// The information panel's labels, each clearing its own length, each with the room up to the
// field of its value.
inline constexpr Field OpeningLabel{InfoOrigin, 1, 1, OwnLength, RoomUpTo(1, OpeningMoveField(1))};
inline constexpr Field LevelLabel{InfoOrigin, 45, 1, OwnLength, RoomUpTo(45, LevelField)};
inline constexpr Field SearchLabel{InfoOrigin, 1, 5, OwnLength, RoomUpTo(1, SearchField)};
inline constexpr Field DepthLabel{InfoOrigin, 26, 5, OwnLength, RoomUpTo(26, DepthField)};
inline constexpr Field EvaluationLabel{InfoOrigin, 40, 5, OwnLength, RoomUpTo(40, EvaluationField)};
inline constexpr Field WindowLabel{InfoOrigin, 1, 6, OwnLength, RoomUpTo(1, WindowField)};
inline constexpr Field BestLineLabel{InfoOrigin, 1, 7, OwnLength, RoomUpTo(1, BestLineField)};
inline constexpr Field NodesLabel{InfoOrigin, 1, 8, OwnLength, RoomUpTo(1, NodesField)};
inline constexpr Field NodesPerSecondLabel{InfoOrigin, 21, 8, OwnLength,
                                           RoomUpTo(21, NodesPerSecondField)};
inline constexpr Field TimeLabel{InfoOrigin, 39, 8, OwnLength, RoomUpTo(39, BestTimeField)};

}  // namespace screen

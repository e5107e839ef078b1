#include "screen/menu.h"

#include "devices/sound.h"
#include "platform/surface.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace screen {

std::int16_t ComputerOff;
std::int16_t PrinterOn;
bool BookEnabled;

namespace {

inline constexpr int MenuTextColour = platform::Blue;

void MenuText(const Field& line, const std::string& text) {
    ColourTextField(line, text, MenuTextColour);
}

void DrawComputerItem() {
    MenuText(ComputerLine, "Computer");
    if (ComputerOff == 1) {
        MenuText(ComputerOnLine, "   an");
    } else {
        MenuText(ComputerOffLine, "  aus");
    }
}

void DrawCoordinatesItem() {
    MenuText(CoordinatesLine, "Koordin.");
    if (ShowCoordinates) {
        MenuText(CoordinatesOffLine, "  aus");
    } else {
        MenuText(CoordinatesOnLine, "   an");
    }
}

void DrawSoundItem() {
    MenuText(SoundClearLine, "");
    if (devices::SoundOn) {
        MenuText(SoundOffLine, "Ton aus");
    } else {
        MenuText(SoundOnLine, " Ton an");
    }
}

void DrawPrinterItem() {
    ThinPanel(MenuRowRect(PrinterItem));
    MenuText(PrintMovesLine, " drucke");
    if (PrinterOn == 1) {
        MenuText(PrintMovesOffLine,
                 "Z\x81"
                 "ge aus");
    } else {
        MenuText(PrintMovesOnLine,
                 "Z\x81"
                 "ge an");
    }
}

void DrawBookItem() {
    ThinPanel(MenuRowRect(BookItem));
    if (BookEnabled) {
        MenuText(BookOffLine, "Buch aus");
    } else {
        MenuText(BookOnLine, "Buch an");
    }
}

void DrawInfoItem() {
    ThinPanel(MenuRowRect(InfoItem));
    if (InfoOn) {
        MenuText(InfoOffLine, "Info aus");
    } else {
        MenuText(InfoOnLine, "Info an");
    }
}

}  // namespace

void DrawMenu() {
    Panel(MenuRect);
    for (int k = 1; k <= MenuRows; ++k) {
        ThinPanel(MenuRowRect(k));
    }
    for (int n = 1; n <= MenuRows; ++n) {
        DrawMenuItem(static_cast<std::uint8_t>(n));
    }
}

void DrawMenuItem(std::uint8_t n) {
    switch (n) {
        case NewGameItem:
            MenuText(NewGameLine1, "  neue");
            MenuText(NewGameLine2, " Partie");
            break;
        case ComputerItem:
            DrawComputerItem();
            break;
        case ThinkItem:
            MenuText(ThinkLine, " rechne");
            break;
        case CoordinatesItem:
            DrawCoordinatesItem();
            break;
        case TurnBoardItem:
            MenuText(TurnBoardLine1, " Brett");
            MenuText(TurnBoardLine2, " drehen");
            break;
        case SoundItem:
            DrawSoundItem();
            break;
        case PrinterItem:
            DrawPrinterItem();
            break;
        case PrintPositionItem:
            MenuText(PrintPositionLine1, " drucke");
            MenuText(PrintPositionLine2, "Stellung");
            break;
        case BookItem:
            DrawBookItem();
            break;
        case ChooseBookItem:
            MenuText(ChooseBookLine1, " w\x84hle");
            MenuText(ChooseBookLine2, "  Buch");
            break;
        case InfoItem:
            DrawInfoItem();
            break;
        default:
            break;
    }
}

}  // namespace screen

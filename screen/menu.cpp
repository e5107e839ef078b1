#include "screen/menu.h"

#include "devices/sound.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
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
    // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
    MenuText(ComputerLine, platform::Tr("Computer"));
    if (ComputerOff == 1) {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(ComputerOnLine, platform::Tr("   an"));
    } else {
        // TRANSLATORS: width 6, a line of the menu column; leading blanks centre it
        MenuText(ComputerOffLine, platform::Tr("  aus"));
    }
}

void DrawCoordinatesItem() {
    // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
    MenuText(CoordinatesLine, platform::Tr("Koordin."));
    if (ShowCoordinates) {
        // TRANSLATORS: width 6, a line of the menu column; leading blanks centre it
        MenuText(CoordinatesOffLine, platform::Tr("  aus"));
    } else {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(CoordinatesOnLine, platform::Tr("   an"));
    }
}

void DrawSoundItem() {
    MenuText(SoundClearLine, "");
    if (devices::SoundOn) {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(SoundOffLine, platform::Tr("Ton aus"));
    } else {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(SoundOnLine, platform::Tr(" Ton an"));
    }
}

void DrawPrinterItem() {
    ThinPanel(MenuRowRect(PrinterItem));
    // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
    MenuText(PrintMovesLine, platform::TrC("print moves", " drucke"));
    if (PrinterOn == 1) {
        // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
        MenuText(PrintMovesOffLine, platform::Tr("Z\x81"
                                                 "ge aus"));
    } else {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(PrintMovesOnLine, platform::Tr("Z\x81"
                                                "ge an"));
    }
}

void DrawBookItem() {
    ThinPanel(MenuRowRect(BookItem));
    if (BookEnabled) {
        // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
        MenuText(BookOffLine, platform::Tr("Buch aus"));
    } else {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(BookOnLine, platform::Tr("Buch an"));
    }
}

void DrawInfoItem() {
    ThinPanel(MenuRowRect(InfoItem));
    if (InfoOn) {
        // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
        MenuText(InfoOffLine, platform::Tr("Info aus"));
    } else {
        // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
        MenuText(InfoOnLine, platform::Tr("Info an"));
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
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(NewGameLine1, platform::Tr("  neue"));
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(NewGameLine2, platform::Tr(" Partie"));
            break;
        case ComputerItem:
            DrawComputerItem();
            break;
        case ThinkItem:
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(ThinkLine, platform::Tr(" rechne"));
            break;
        case CoordinatesItem:
            DrawCoordinatesItem();
            break;
        case TurnBoardItem:
            // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
            MenuText(TurnBoardLine1, platform::Tr(" Brett"));
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(TurnBoardLine2, platform::Tr(" drehen"));
            break;
        case SoundItem:
            DrawSoundItem();
            break;
        case PrinterItem:
            DrawPrinterItem();
            break;
        case PrintPositionItem:
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(PrintPositionLine1, platform::Tr(" drucke"));
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(PrintPositionLine2, platform::Tr("Stellung"));
            break;
        case BookItem:
            DrawBookItem();
            break;
        case ChooseBookItem:
            // TRANSLATORS: width 7, a line of the menu column; leading blanks centre it
            MenuText(ChooseBookLine1, platform::Tr(" w\x84hle"));
            // TRANSLATORS: width 8, a line of the menu column; leading blanks centre it
            MenuText(ChooseBookLine2, platform::Tr("  Buch"));
            break;
        case InfoItem:
            DrawInfoItem();
            break;
        default:
            break;
    }
}

}  // namespace screen

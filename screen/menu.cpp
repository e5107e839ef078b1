#include "screen/menu.h"

#include "rules/settings.h"
#include "screen/panels.h"

namespace screen {

namespace {

inline constexpr int MenuTextColour = 1;

void MenuText(int x0, int y0, int r, const std::string& text, std::uint8_t w) {
    ColourTextField(x0, y0, 1, r, text, MenuTextColour, w);
}

void MenuRowPanel(int k) {
    if (k == 15) {
        ThinPanel(368, 364, 433, 383);
    } else {
        ThinPanel(368, 28 + 24 * (k - 1), 433, 50 + 24 * (k - 1));
    }
}

void DrawComputerItem() {
    MenuText(364, 52, 1, "Computer", 0);
    if (rules::ComputerOff == 1) {
        MenuText(364, 52, 2, "   an", 7);
    } else {
        MenuText(368, 52, 2, "  aus", 6);
    }
}

void DrawCoordinatesItem() {
    MenuText(364, 100, 1, "Koordin.", 0);
    if (rules::ShowCoordinates) {
        MenuText(368, 100, 2, "  aus", 6);
    } else {
        MenuText(364, 100, 2, "   an", 7);
    }
}

void DrawSoundItem() {
    MenuText(364, 153, 1, "", 7);
    if (rules::SoundOn) {
        MenuText(368, 153, 1, "Ton aus", 0);
    } else {
        MenuText(364, 153, 1, " Ton an", 0);
    }
}

void DrawPrinterItem() {
    MenuRowPanel(7);
    MenuText(364, 172, 1, " drucke", 0);
    if (rules::PrinterOn == 1) {
        MenuText(364, 172, 2,
                 "Z\x81"
                 "ge aus",
                 0);
    } else {
        MenuText(368, 172, 2,
                 "Z\x81"
                 "ge an",
                 0);
    }
}

void DrawBookItem() {
    MenuRowPanel(9);
    if (rules::BookEnabled) {
        MenuText(364, 225, 1, "Buch aus", 0);
    } else {
        MenuText(368, 225, 1, "Buch an", 0);
    }
}

void DrawInfoItem() {
    MenuRowPanel(15);
    if (rules::InfoOn) {
        MenuText(364, 368, 1, "Info aus", 0);
    } else {
        MenuText(368, 368, 1, "Info an", 0);
    }
}

}  // namespace

void DrawMenu() {
    Panel(365, 25, 436, 386);
    for (int k = 1; k <= 15; ++k) {
        MenuRowPanel(k);
    }
    for (int n = 1; n <= 15; ++n) {
        DrawMenuItem(static_cast<std::uint8_t>(n));
    }
}

void DrawMenuItem(std::uint8_t n) {
    switch (n) {
        case 1:
            MenuText(364, 28, 1, "  neue", 0);
            MenuText(364, 28, 2, " Partie", 0);
            break;
        case 2:
            DrawComputerItem();
            break;
        case 3:
            MenuText(364, 81, 1, " rechne", 0);
            break;
        case 4:
            DrawCoordinatesItem();
            break;
        case 5:
            MenuText(368, 124, 1, " Brett", 0);
            MenuText(364, 124, 2, " drehen", 0);
            break;
        case 6:
            DrawSoundItem();
            break;
        case 7:
            DrawPrinterItem();
            break;
        case 8:
            MenuText(364, 196, 1, " drucke", 0);
            MenuText(364, 196, 2, "Stellung", 0);
            break;
        case 9:
            DrawBookItem();
            break;
        case 10:
            MenuText(368, 244, 1, " w\x84hle", 0);
            MenuText(364, 244, 2, "  Buch", 0);
            break;
        case 15:
            DrawInfoItem();
            break;
        default:
            break;
    }
}

}  // namespace screen

#include "screen/info_panels.h"

#include "devices/mouse.h"
#include "platform/surface.h"
#include "rules/game_state.h"
#include "rules/settings.h"
#include "screen/board_view.h"
#include "screen/menu.h"
#include "screen/panels.h"

namespace screen {

namespace {

struct Label {
    int Column;
    int Row;
    const char* Text;
};

inline constexpr Label InfoLabels[] = {
    {1, 1,
     "Er\x94"
     "ffnung:"},
    {45, 1, "Stufe:"},
    {1, 5, "Suche:"},
    {26, 5, "Tiefe:"},
    {40, 5, "Bewertung:"},
    {1, 6, "Alpha-Beta-Fenster:"},
    {1, 7, "HV:"},
    {1, 8, "Knoten:"},
    {21, 8, "Knoten/s:"},
    {39, 8, "Zeit:"},
};

struct ReplayButton {
    int X0;
    const char* Text;
};

inline constexpr ReplayButton ReplayButtons[] = {
    {447, "I<"}, {479, "<<"}, {515, "<"}, {547, ">"}, {575, ">>"}, {607, ">I"},
};

void InfoField(int c, int r, const std::string& text, std::uint8_t style, std::uint8_t w) {
    TextField(InfoOrigin.X0, InfoOrigin.Y0, c, r, text, style, w);
}

void ClockField(int c, int r, const std::string& text, std::uint8_t style, std::uint8_t w) {
    TextField(ClockOrigin.X0, ClockOrigin.Y0, c, r, text, style, w);
}

void DrawCloseBox() {
    ThinPanel(621, 5, 633, 16);
    HidePointer();
    platform::SetColor(0);
    platform::Line(624, 8, 629, 13);
    platform::Line(625, 8, 630, 13);
    platform::Line(624, 13, 629, 8);
    platform::Line(625, 13, 630, 8);
    ShowPointer();
}

std::string LevelText() {
    switch (rules::LevelMode) {
        case rules::LevelFixedDepth:
            return "Suchtiefe " + std::to_string(rules::SearchDepth);
        case rules::LevelFixedTime:
            return std::to_string(rules::MoveTime / 100) + " s/Zug (fest)";
        case rules::LevelAverageTime:
            return std::to_string(rules::MoveTime / 100) + " s/Zug (Durchschnitt)";
        case rules::LevelAnalysis:
            return "Analyse";
        default:
            return {};
    }
}

}  // namespace

void DrawTitleBar() {
    Panel(0, 0, 639, 21);
    TextField(TitleOrigin.X0, TitleOrigin.Y0, 1, 1,
              std::string(ProgramName) + " Version " + VersionText, StyleRaised, 0);
    DrawCloseBox();
}

void DrawInfoPanel() {
    Panel(0, 390, 639, 479);
    for (const Label& label : InfoLabels) {
        InfoField(label.Column, label.Row, label.Text, StyleRaised, 255);
    }
}

void ClearSearchInfo() {
    InfoField(8, 5, "", StylePlain, 16);
    InfoField(32, 5, "", StylePlain, 3);
    InfoField(21, 6, "", StylePlain, 19);
    InfoField(5, 7, "", StylePlain, 74);
}

void DrawClockPanel() {
    Panel(440, 25, 639, 58);
    ClockField(6, 1, "weiss", StyleRaised, 0);
    ClockField(16, 1, "schwarz", StyleRaised, 0);
    ClockField(6, 2, "00:00:00", StylePlain, 0);
    ClockField(16, 2, "00:00:00", StylePlain, 0);
    Panel(440, 59, 639, 362);
    ThickBevel = false;
    for (int i = 0; i < 6; ++i) {
        Panel(444 + 32 * i, 346, 475 + 32 * i, 358);
    }
    ThickBevel = true;
    for (const ReplayButton& button : ReplayButtons) {
        TextField(button.X0, 346, 1, 1, button.Text, StyleEngraved, 0);
    }
}

void DrawSideMarker() {
    bool white = rules::RootSide == rules::White;
    ClockField(4, 1, white ? "*" : " ", StylePlain, 1);
    ClockField(14, 1, white ? " " : "*", StylePlain, 1);
}

void DrawCommandField() {
    Panel(440, 367, 639, 386);
    TextField(CommandOrigin.X0, CommandOrigin.Y0, 1, 1, ">", StyleRaised, 21);
}

void ShowLevel() {
    std::string text = LevelText();
    if (!text.empty()) {
        InfoField(52, 1, text, StylePlain, 26);
    }
}

void RedrawScreen() {
    platform::ClearDevice();
    if (devices::MousePresent) {
        devices::MouseFitScreen();
        devices::MouseSetShape(devices::HandCursor);
        devices::MouseShow();
        devices::MouseSetPosition(320, 240);
    }
    DrawTitleBar();
    DrawInfoPanel();
    ShowLevel();
    DrawMenu();
    DrawClockPanel();
    DrawCommandField();
    DrawBoardBase();
    DrawCoordinates();
    DrawAllPieces();
}

}  // namespace screen

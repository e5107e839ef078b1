#include "screen/info_panels.h"

#include "devices/mouse.h"
#include "platform/program_name.h"
#include "platform/surface.h"
#include "rules/game_state.h"
#include "screen/board_view.h"
#include "screen/menu.h"
#include "screen/panels.h"

namespace screen {

bool InfoOn;

namespace {

struct Label {
    Field Place;
    const char* Text;
};

inline constexpr Label InfoLabels[] = {
    {OpeningLabel,
     "Er\x94"
     "ffnung:"},
    {LevelLabel, "Stufe:"},
    {SearchLabel, "Suche:"},
    {DepthLabel, "Tiefe:"},
    {EvaluationLabel, "Bewertung:"},
    {WindowLabel, "Alpha-Beta-Fenster:"},
    {BestLineLabel, "HV:"},
    {NodesLabel, "Knoten:"},
    {NodesPerSecondLabel, "Knoten/s:"},
    {TimeLabel, "Zeit:"},
};

inline constexpr const char* ReplayLabels[ReplayButtonCount] = {"I<", "<<", "<", ">", ">>", ">I"};

// The close box's cross, two pixels wide, three pixels inside the box.
void DrawCloseBox() {
    const Rect& box = CloseBoxRect;
    ThinPanel(box);
    HidePointer();
    platform::SetColor(platform::Black);
    for (int dx = 0; dx <= 1; ++dx) {
        platform::Line(box.X1 + 3 + dx, box.Y1 + 3, box.X1 + 8 + dx, box.Y1 + 8);
        platform::Line(box.X1 + 3 + dx, box.Y1 + 8, box.X1 + 8 + dx, box.Y1 + 3);
    }
    ShowPointer();
}

}  // namespace

void DrawTitleBar() {
    Panel(TitleBarRect);
    TextField(TitleField, std::string(platform::ProgramName) + " Version " + VersionText,
              StyleRaised);
    DrawCloseBox();
}

void DrawInfoPanel() {
    Panel(InfoRect);
    for (const Label& label : InfoLabels) {
        TextField(label.Place, label.Text, StyleRaised);
    }
}

void ClearSearchInfo() {
    TextField(SearchField, "", StylePlain);
    TextField(DepthField, "", StylePlain);
    TextField(WindowField, "", StylePlain);
    TextField(BestLineField, "", StylePlain);
}

void ShowClocks() {
    ShowTime(WhiteClockField, rules::WhiteClockTotal, StylePlain);
    ShowTime(BlackClockField, rules::BlackClockTotal, StylePlain);
}

void DrawClockPanel() {
    Panel(ClockPanelRect);
    TextField(WhiteNameField, "weiss", StyleRaised);
    TextField(BlackNameField, "schwarz", StyleRaised);
    TextField(WithWidth(WhiteClockField, NoClearing), "00:00:00", StylePlain);
    TextField(WithWidth(BlackClockField, NoClearing), "00:00:00", StylePlain);
    Panel(MoveListRect);
    ThickBevel = false;
    for (int i = 0; i < ReplayButtonCount; ++i) {
        Panel(ReplayButtonRect(i));
    }
    ThickBevel = true;
    for (int i = 0; i < ReplayButtonCount; ++i) {
        TextField(ReplayLabelField(i), ReplayLabels[i], StyleEngraved);
    }
}

void DrawSideMarker() {
    bool white = rules::RootSide == rules::White;
    TextField(WhiteMarkerField, white ? "*" : " ", StylePlain);
    TextField(BlackMarkerField, white ? " " : "*", StylePlain);
}

void DrawCommandField() {
    Panel(CommandRect);
    TextField(PromptField, ">", StyleRaised);
}

void ShowMessage(const std::string& text) {
    TextField(MessageField, text, StylePlain);
}

void RedrawScreen() {
    platform::ClearDevice();
    if (devices::MousePresent) {
        devices::MouseFitScreen();
        devices::MouseSetShape(devices::HandCursor);
        devices::MouseShow();
        devices::MouseSetPosition(ScreenCentreX, ScreenCentreY);
    }
    DrawTitleBar();
    DrawInfoPanel();
    DrawMenu();
    DrawClockPanel();
    DrawCommandField();
    DrawBoardBase();
    DrawCoordinates();
    DrawAllPieces();
}

}  // namespace screen

#include "screen/info_panels.h"

#include "devices/mouse.h"
#include "platform/program_name.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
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

// Each label ends before the value field after it.
inline constexpr Label InfoLabels[] = {
    // TRANSLATORS: width 10, label of the opening moves
    {OpeningLabel, N_("Er\x94"
                      "ffnung:")},
    // TRANSLATORS: width 6, label of the computer's level
    {LevelLabel, N_("Stufe:")},
    // TRANSLATORS: width 6, label of the root move being searched
    {SearchLabel, N_("Suche:")},
    // TRANSLATORS: width 6, label of the search depth
    {DepthLabel, N_("Tiefe:")},
    // TRANSLATORS: width 10, label of the score
    {EvaluationLabel, N_("Bewertung:")},
    // TRANSLATORS: width 19, label of the search window
    {WindowLabel, N_("Alpha-Beta-Fenster:")},
    // TRANSLATORS: width 3, label of the principal variation
    {BestLineLabel, N_("HV:")},
    // TRANSLATORS: width 7, label of the node count
    {NodesLabel, N_("Knoten:")},
    // TRANSLATORS: width 9, label of the nodes per second
    {NodesPerSecondLabel, N_("Knoten/s:")},
    // TRANSLATORS: width 5, label of the thinking times
    {TimeLabel, N_("Zeit:")},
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
    // TRANSLATORS: width 60, the title bar: the program's name, then its version
    const char* title = platform::Tr("%s Version %s");
    TextField(TitleField, platform::Format(title, platform::ProgramName, VersionText), StyleRaised);
    DrawCloseBox();
}

void DrawInfoPanel() {
    Panel(InfoRect);
    for (const Label& label : InfoLabels) {
        TextField(label.Place, platform::Tr(label.Text), StyleRaised);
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
    // TRANSLATORS: width 7, over white's clock
    TextField(WhiteNameField, platform::Tr("weiss"), StyleRaised);
    // TRANSLATORS: width 9, over black's clock
    TextField(BlackNameField, platform::Tr("schwarz"), StyleRaised);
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

// A player at the headless screen: a fresh program state, input queued, the loop run.
#pragma once

#include <string>

#include "devices/mouse.h"
#include "engine/level.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "tests/screen/screen_test_support.h"

namespace session {

inline void Start() {
    platform::UseHeadless();
    platform::HeadlessReset();
    shell::ResetProgram();
    screen::RedrawScreen();
    engine::ShowLevel();
    platform::ToneLog.clear();
}

// The centre of a square as the screen shows it, "e2" style.
inline int SquareX(const char* name) {
    int f = screen::BoardRotated ? 'h' - name[0] : name[0] - 'a';
    return screen::GridX + screen::CellSize * f + screen::CellSize / 2;
}

inline int SquareY(const char* name) {
    int r = screen::BoardRotated ? name[1] - '1' : '8' - name[1];
    return screen::GridY + screen::CellSize * r + screen::CellSize / 2;
}

inline void Click(const char* square) {
    platform::QueueClick(SquareX(square), SquareY(square), 0);
}

inline void Drag(const char* from, const char* to) {
    platform::QueueDrag(SquareX(from), SquareY(from), SquareX(to), SquareY(to));
}

// Runs the loop until the queued input is used up.
inline void Play(const std::string& keys = "") {
    platform::QueueKeys(keys);
    shell::MainLoop();
}

inline int Bells() {
    int n = 0;
    for (const platform::ToneEvent& tone : platform::ToneLog) {
        n += tone.Hertz == 0 ? 1 : 0;
    }
    return n;
}

// What the command field shows after the prompt.
inline std::string CommandField() {
    std::string text = screen_test::ReadField(screen::InputField, 16);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string LevelText() {
    std::string text = screen_test::ReadField(screen::LevelField, 26);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline constexpr rules::Square E2 = 35, E4 = 55, E7 = 85, E5 = 65;

}  // namespace session

// Games played at the headless screen for the record's tests: commands dispatched as the main
// loop hands them over, keys and clicks through the loop, screen areas compared pixel by pixel
// and list rows read back through the font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devices/mouse.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "record/game_file.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "shell/dispatch.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "tests/platform/scratch_directory.h"
#include "tests/shell/session.h"

namespace record_session {

using session::Bells;
using session::Play;

inline void StartUserGame() {
    session::Start();
    screen::DrawSideMarker();  // as the start-up does right after the whole screen
    screen::ComputerOff = 1;
    platform::PrinterLog.clear();
}

// A user's game whose game file lies in the test's scratch directory.
class GameFileScratch : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        StartUserGame();
        record::GamesFile = (dir_ / "partien.pgn").string();
    }

    void TearDown() override {
        record::ResetGameFile();
        ScratchDirectory::TearDown();
    }
};

inline void Dispatch(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        shell::Dispatch(text);
    }
}

inline std::vector<std::uint8_t> Area(int x1, int y1, int x2, int y2) {
    std::vector<std::uint8_t> pixels;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            pixels.push_back(platform::Pixels[y][x]);
        }
    }
    return pixels;
}

inline std::vector<std::uint8_t> Area(const screen::Rect& r) {
    return Area(r.X1, r.Y1, r.X2, r.Y2);
}

inline std::vector<std::uint8_t> MoveListArea() {
    return Area(screen::MoveListRect);
}

// Row r of the move list, all 24 cells from the move number on.
inline std::string ListRow(int r) {
    return screen_test::ReadField(screen::MoveRowField(r), 24);
}

// The replay buttons, clicked in the middle.
inline constexpr int ButtonAll = 460, ButtonTen = 490, ButtonOne = 524;
inline constexpr int ReplayOne = 556, ReplayTen = 586, ReplayAll = 620;

inline void ClickButton(int x) {
    platform::QueueClick(x, 352, 0);
    Play();
}

}  // namespace record_session

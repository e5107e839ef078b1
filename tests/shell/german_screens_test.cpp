// The German program pinned to the byte: whole sessions on the headless screen, each screen's
// pixels, the game file and the printer's lines hashed and compared with what they were when
// the texts became translatable. A changed hash is a changed German text or screen.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/program_name.h"
#include "platform/surface.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "shell/startup.h"
#include "tests/screen/screen_test_support.h"
#include "tests/shell/session_screens.h"

namespace {

std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t n) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < n; ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t TextHash(const std::string& text) {
    return Fnv1a(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The snapshot's colours below the title bar, whose version number changes with every release;
// 0 when it cannot be read.
std::uint64_t SnapshotHash(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return 0;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        return 0;
    }
    const std::size_t first = PNG_IMAGE_ROW_STRIDE(image) * (screen::TitleBarRect.Y2 + 1);
    return first < rgb.size() ? Fnv1a(rgb.data() + first, rgb.size() - first) : 0;
}

using session_screens::PinnedScreen;
using session_screens::Screens;

class GermanScreens : public session_screens::SessionScreens {};

TEST_F(GermanScreens, EachScreenIsAsItWas) {
    for (const PinnedScreen& pinned : Screens) {
        SCOPED_TRACE(pinned.Name);
        std::vector<std::string> arguments;
        if (pinned.Argument[0] != '\0') {
            arguments.emplace_back(pinned.Argument);
        }
        std::filesystem::remove(games_);
        const std::string snapshot = (dir_ / "screen.png").string();
        std::filesystem::remove(snapshot);
        std::string errors =
            Run(std::string(pinned.Script) + "snapshot " + snapshot + "\n", arguments);
        const std::string title =
            std::string(platform::ProgramName) + " Version " + screen::VersionText;
        EXPECT_EQ(title, screen_test::FieldText(screen::TitleField, static_cast<int>(title.size()),
                                                platform::White));
        const std::uint64_t screenHash = SnapshotHash(snapshot);
        EXPECT_EQ(pinned.Screen, screenHash) << std::hex << "0x" << screenHash;
        EXPECT_EQ(pinned.Games, TextHash(GameFile())) << std::hex << "0x" << TextHash(GameFile());
        EXPECT_EQ(pinned.Printed, TextHash(platform::PrinterLog))
            << std::hex << "0x" << TextHash(platform::PrinterLog);
        EXPECT_EQ(pinned.Errors, errors);
        // ROCHADIX_PIN_PNG=DIR/ keeps each session's screen for a look at it.
        if (std::getenv("ROCHADIX_PIN_PNG") != nullptr) {
            std::filesystem::copy_file(
                snapshot, std::string(std::getenv("ROCHADIX_PIN_PNG")) + pinned.Name + ".png",
                std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST_F(GermanScreens, TitleIsAsItWas) {
    platform::HeadlessReset();
    shell::ResetProgram();
    screen::TitleScreen("0.14", " - 2026");
    EXPECT_EQ(0x32cb778d40fc3868u, Fnv1a(&platform::Pixels[0][0], sizeof platform::Pixels))
        << std::hex << "0x" << Fnv1a(&platform::Pixels[0][0], sizeof platform::Pixels);
}

}  // namespace

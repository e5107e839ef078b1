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
#include "tests/platform/scratch_directory.h"
#include "tests/screen/screen_test_support.h"

namespace {

// 64-bit FNV-1a: each byte is XORed in before the multiplication, and the product wraps modulo
// 2^64. The single byte 0x61 turns the start value's last byte from 0x25 to 0x44, and the
// multiplication then gives 0xaf63dc4c8601ec8c. With n = 0 the loop does not run and the start
// value comes back, which is why Nothing below has that value. Changing either constant or the
// order of the two operations invalidates all the pinned hashes.
std::uint64_t Fnv1a(const std::uint8_t* bytes, std::size_t n) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < n; ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    }
    return hash;
}

// The cast makes the characters unsigned bytes, so letters above 0x7F hash alike whether char is
// signed or not.
std::uint64_t TextHash(const std::string& text) {
    return Fnv1a(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The snapshot's colours below the title bar, whose version number changes with every release;
// 0 when it cannot be read.
std::uint64_t SnapshotHash(const std::string& path) {
    // libpng wants the structure zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return 0;
    }
    // Must come after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which computes the buffer from the format set here. Asking for RGB makes the
    // hash depend on the colours shown and not on how the PNG stores them.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        return 0;
    }
    // Y2 is the bar's last row, so Y2 + 1 whole rows are skipped. At three bytes a pixel, a
    // picture 640 pixels wide would have rows of 1920 bytes.
    const std::size_t first = PNG_IMAGE_ROW_STRIDE(image) * (screen::TitleBarRect.Y2 + 1);
    // A picture no taller than the title bar gives 0 as well; no pinned screen has that value, so
    // it shows as a mismatch.
    return first < rgb.size() ? Fnv1a(rgb.data() + first, rgb.size() - first) : 0;
}

// The date tag is the day's.
std::string WithoutDate(const std::string& pgn) {
    // Copies the text line by line, leaving out the lines that begin with "[Date ". A tag that
    // merely contains the word, such as "[EventDate ", is kept, and with several games in the text
    // each one loses its date line.
    std::string out;
    std::size_t at = 0;
    while (at < pgn.size()) {
        std::size_t end = pgn.find('\n', at);
        // The end lies past the newline, so a dropped line takes its line break with it; a last
        // line without one runs to the end of the text.
        end = end == std::string::npos ? pgn.size() : end + 1;
        if (pgn.compare(at, 6, "[Date ") != 0) {
            out += pgn.substr(at, end - at);
        }
        at = end;
    }
    return out;
}

class GermanScreens : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        games_ = (dir_ / "partien.pgn").string();
        setenv("ROCHADIX_GAMES", games_.c_str(), 1);
        // The value is copied into user_ before setenv replaces it, because the pointer from
        // getenv may not outlive that call. hadUser_ tells an unset variable from an empty one, so
        // that TearDown can restore either.
        const char* user = std::getenv("USER");
        hadUser_ = user != nullptr;
        user_ = hadUser_ ? user : "";
        // One fixed name keeps the pinned results from depending on the account that runs the
        // test.
        setenv("USER", "anna", 1);
        platform::UseHeadless();
    }

    void TearDown() override {
        unsetenv("ROCHADIX_GAMES");
        if (hadUser_) {
            setenv("USER", user_.c_str(), 1);
        } else {
            unsetenv("USER");
        }
        shell::ResetProgram();
        ScratchDirectory::TearDown();
    }

    // The whole program with the script; what it wrote on standard error.
    std::string Run(const std::string& script, const std::vector<std::string>& arguments = {}) {
        platform::HeadlessReset();
        platform::QueueScript(script);
        testing::internal::CaptureStderr();
        // A non-fatal check, so the capture is ended even when the program fails; googletest
        // allows just one capture of standard error at a time.
        EXPECT_EQ(0, shell::ProgramMain(arguments));
        return testing::internal::GetCapturedStderr();
    }

    // A session that wrote no game yields an empty text here, which hashes to Nothing.
    std::string GameFile() {
        std::string text;
        platform::ReadWholeFile(games_, text);
        return WithoutDate(text);
    }

    std::string games_;
    std::string user_;
    bool hadUser_ = false;
};

// One session and its expected results. In Script a real newline ends a command, while \\r reaches
// the script reader as a backslash and an r within the typed text. Script has to end with a
// newline, because the test appends its snapshot command directly.
struct PinnedScreen {
    const char* Name;
    const char* Script;
    const char* Argument;  // "" for none
    std::uint64_t Screen;
    std::uint64_t Games;    // the game file without its date
    std::uint64_t Printed;  // what went to the printer
    const char* Errors;     // what standard error got
};

// The title's key starts every session; "mz" keeps the computer quiet where only the player
// moves, "st" at a small depth keeps its answers quick.
#define FAST "key space\ntype buchaus\\r\ntype st\\r\ntype 3\\r\n"
// Nine half-moves, castling typed as the king's move e1g1, with Black to move afterwards. Both
// sides are typed, so "mz" has to come before it. Being a bare string literal, it joins the
// literals next to it.
#define OPENING                                                              \
    "type e2e4\\r\ntype e7e5\\r\ntype g1f3\\r\ntype b8c6\\r\ntype f1b5\\r\n" \
    "type a7a6\\r\ntype b5c6\\r\ntype d7c6\\r\ntype e1g1\\r\n"

constexpr std::uint64_t Nothing = 0xcbf29ce484222325;  // the hash of no bytes

// The dialog rows stop without \\r, so the snapshot catches the dialog still open; the level rows
// confirm it. Some hashes agree on purpose: LoadLast must end with the screen and game file of
// Moves, and Graph must leave the same game file as GameAnalysis. When a text or screen is changed
// deliberately, the new value can be taken from the failure message.
const PinnedScreen Screens[] = {
    {"Start", "key space\n", "", 0xf62d8e4d393c8f3c, Nothing, Nothing, ""},
    {"Moves", "key space\ntype mz\\r\n" OPENING, "", 0x1556b4ecb70b7b82, 0x222866f23fbaa982,
     Nothing, ""},
    {"BookReply", "key space\ntype e2e4\\r\n", "", 0xa5479b2f3fca51b6, 0x5225a09edce98a10, Nothing,
     ""},
    {"SearchReply", FAST "type e2e4\\r\n", "", 0x7ab045bab3a67ec2, 0x5425f02bb84c5f28, Nothing, ""},
    {"DepthDialog", "key space\ntype st\\r\ntype 2\n", "", 0xf3deb202db2c93c2, Nothing, Nothing,
     ""},
    {"TimeDialog", "key space\ntype fz\\r\ntype 2\n", "", 0x7e7b944b4f1db2a0, Nothing, Nothing, ""},
    {"AverageDialog", "key space\ntype dz\\r\ntype 2\n", "", 0xef9520ffb2265940, Nothing, Nothing,
     ""},
    {"EloDialog", "key space\ntype elo\\r\ntype 2\n", "", 0xc385d5894f472590, Nothing, Nothing, ""},
    {"BookDialog", "key space\ntype wb\\r\n", "", 0x2d9bf16d5c55bc86, Nothing, Nothing, ""},
    {"DepthLevel", "key space\ntype st\\r\ntype 12\\r\n", "", 0x2d64d59b7373ac48, Nothing, Nothing,
     ""},
    {"TimeLevel", "key space\ntype fz\\r\ntype 7\\r\n", "", 0x857bd457cb93cb24, Nothing, Nothing,
     ""},
    {"AverageLevel", "key space\ntype dz\\r\ntype 12\\r\n", "", 0x203d38d777efe422, Nothing,
     Nothing, ""},
    {"EloLevel", "key space\ntype elo\\r\ntype 1200\\r\n", "", 0x81de51d43f314f6a, Nothing, Nothing,
     ""},
    {"AnalysisLevel", "key space\ntype as\\r\n", "", 0xf245b7c0d6cd9326, Nothing, Nothing, ""},
    {"Hint", FAST "type mz\\r\ntype e2e4\\r\ntype tipp\\r\n", "", 0x5b2071071eebd520,
     0x1d904a6339e58b3, Nothing, ""},
    {"GameAnalysis", FAST "type mz\\r\n" OPENING "type pa\\r\n", "", 0xb8cb101db6a2d98a,
     0xbf868c7da51327f, Nothing, ""},
    {"Graph", FAST "type mz\\r\n" OPENING "type pa\\r\ntype gr\\r\n", "", 0x12e50840660da2c2,
     0xbf868c7da51327f, Nothing, ""},
    {"Mate",
     "key space\ntype mz\\r\ntype f2f3\\r\ntype e7e5\\r\ntype g2g4\\r\ntype d8h4\\r\ntype sp\\r\n",
     "", 0xdad0021b71f06a2, 0x427dc33becfdf80, Nothing, ""},
    {"Repetition",
     "key space\ntype mz\\r\ntype g1f3\\r\ntype g8f6\\r\ntype f3g1\\r\ntype f6g8\\r\n"
     "type g1f3\\r\ntype g8f6\\r\ntype f3g1\\r\ntype f6g8\\r\n"
     "type g1f3\\r\ntype g8f6\\r\ntype f3g1\\r\ntype f6g8\\r\n",
     "", 0xea3fb765b3059a, 0x17c87dccf6aea6e1, Nothing, ""},
    {"Stalemate", "key space\ntype mz\\r\ntype f1f7\\r\ntype sp\\r\n",
     "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", 0xcc790b9e26774e9a, 0xbb876d4bd9f96dc1, Nothing, ""},
    {"DeadPosition", "key space\ntype mz\\r\ntype a1b2\\r\n", "7k/8/8/8/8/8/1p6/K7 w - - 0 1",
     0xb7da6718e7fce0eb, 0x48f62832a69e65b, Nothing, ""},
    {"MissingFile", "key space\n", "fehlt_sicher.pgn", 0x9c68e39c540fc3b4, Nothing, Nothing,
     "Datei nicht lesbar: fehlt_sicher.pgn\n"},
    {"BadFen", "key space\n", "8/8/8/8/8/8/8/K7 w - - 0 1", 0x41868bfd427760ae, Nothing, Nothing,
     "FEN abgelehnt: nicht genau ein K\xC3\xB6"
     "nig je Seite\n"},
    {"LoadLast", "key space\ntype mz\\r\n" OPENING "type an\\r\ntype lp\\r\n", "",
     0x1556b4ecb70b7b82, 0x222866f23fbaa982, Nothing, ""},
    {"Fen", "key space\ntype mz\\r\ntype e2e4\\r\ntype fen\\r\n", "", 0xe7c0c85a2e515ec,
     0xf06171e2b07815a7, Nothing, ""},
    {"Turned", "key space\ntype mz\\r\ntype e2e4\\r\ntype bd\\r\n", "", 0x4eae5ea3d1f35020,
     0xf06171e2b07815a7, Nothing, ""},
    {"InfoOff", FAST "type info\\r\ntype e2e4\\r\n", "", 0x5630581051f1ef04, 0x5425f02bb84c5f28,
     Nothing, ""},
    {"NoCoordinates", "key space\ntype ka\\r\n", "", 0x136104def389f7ac, Nothing, Nothing, ""},
    {"Toggles", "key space\ntype mz\\r\ntype ton\\r\ntype buchaus\\r\ntype dr\\r\n", "",
     0x5b5b75183c88e0f0, Nothing, Nothing, ""},
    {"Printer", "key space\ntype mz\\r\ntype dr\\r\n" OPENING "type -\ntype ds\\r\n", "",
     0x6a28a59a55e86fae, 0x82bd2899b0d8460a, 0x56bb57b602dab2c8, ""},
    {"TakeBack", "key space\ntype mz\\r\n" OPENING "type -\ntype -\n", "", 0xb80c905ba101a2f0,
     0x408320838335de7d, Nothing, ""},
};

TEST_F(GermanScreens, EachScreenIsAsItWas) {
    for (const PinnedScreen& pinned : Screens) {
        SCOPED_TRACE(pinned.Name);
        std::vector<std::string> arguments;
        // An empty Argument means an empty argument list, not a list holding one empty string.
        if (pinned.Argument[0] != '\0') {
            arguments.emplace_back(pinned.Argument);
        }
        // The program adds games to an existing file, so one left by the previous row would change
        // this row's hash.
        std::filesystem::remove(games_);
        const std::string snapshot = (dir_ / "screen.png").string();
        // Without this, a session that failed to write its snapshot would be compared by the
        // previous row's picture; now SnapshotHash returns 0.
        std::filesystem::remove(snapshot);
        std::string errors =
            Run(std::string(pinned.Script) + "snapshot " + snapshot + "\n", arguments);
        // SnapshotHash skips the title bar, so its text is checked here against the current
        // version, and a new release needs no new hashes.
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
            // The variable's value is put directly before the name: "out/" gives out/Start.png,
            // whereas "out" would give outStart.png.
            std::filesystem::copy_file(
                snapshot, std::string(std::getenv("ROCHADIX_PIN_PNG")) + pinned.Name + ".png",
                std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// Draws the title directly, without a session, and hashes the surface's raw bytes, title bar
// included. Such a hash cannot be compared with SnapshotHash, which works on RGB values.
TEST_F(GermanScreens, TitleIsAsItWas) {
    platform::HeadlessReset();
    shell::ResetProgram();
    // Fixed texts in place of the program's own version, so that the pin outlasts a release.
    screen::TitleScreen("0.14", " - 2026");
    EXPECT_EQ(0x32cb778d40fc3868u, Fnv1a(&platform::Pixels[0][0], sizeof platform::Pixels))
        << std::hex << "0x" << Fnv1a(&platform::Pixels[0][0], sizeof platform::Pixels);
}

}  // namespace

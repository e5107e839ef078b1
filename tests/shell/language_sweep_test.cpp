// Every pinned session once more in English and in the pseudo-language: in English no German
// text of the catalogue and no German letter is left on the screen, and the pseudo-language's
// longer texts stay inside their fields, so that the screen outside the fields is the German
// one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/font8x8.h"
#include "platform/headless/headless.h"
#include "platform/mo_file.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "screen/layout.h"
#include "tests/engine/english_screen.h"
#include "tests/shell/session_screens.h"

namespace {

using session_screens::PinnedScreen;
using session_screens::Screens;

constexpr std::size_t ShortestKey = 4;  // letters; shorter German words are English ones too
constexpr int GlyphSize = 8;
constexpr int Bevel = 2;      // a panel's edge: the pixels around its interior
constexpr int ThinBevel = 1;  // the menu rows'

constexpr char Conversions[] = "diouxXeEfFgGcsp%";

// German letters as the font reader gives them: ü ä Ä ö Ö Ü ß.
constexpr char GermanLetters[] = "\x81\x84\x8E\x94\x99\x9A\xE1";

using Screen = std::vector<std::uint8_t>;

Screen Surface() {
    return Screen(&platform::Pixels[0][0], &platform::Pixels[0][0] + sizeof platform::Pixels);
}

bool Inside(const screen::Rect& r, int x, int y) {
    return x >= r.X1 && x <= r.X2 && y >= r.Y1 && y <= r.Y2;
}

screen::Rect Interior(const screen::Rect& r, int bevel = Bevel) {
    return {r.X1 + bevel, r.Y1 + bevel, r.X2 - bevel, r.Y2 - bevel};
}

// The typed number's strip after a prompt of the whole room clears the command panel's right
// edge; the German Elo prompt has always done so.
constexpr int StripTop = screen::CommandOrigin.Y0 + screen::CellHeight * screen::InputField.Row - 7;
constexpr screen::Rect NumberStripEnd{screen::CommandRect.X2 - Bevel + 1, StripTop,
                                      screen::CommandRect.X2, StripTop + screen::CellHeight - 2};

// Where a text may read otherwise than in German: the interiors of the panels that hold texts.
// The board, the panels' edges, the menu between its rows and the replay buttons are frame.
bool TextInterior(int x, int y) {
    if (Inside(screen::ReplayRowRect, x, y)) {
        return false;
    }
    if (Inside(NumberStripEnd, x, y)) {
        return true;
    }
    const screen::Rect panels[] = {screen::TitleBarRect, screen::ClockPanelRect,
                                   screen::MoveListRect, screen::CommandRect, screen::InfoRect};
    for (const screen::Rect& panel : panels) {
        if (Inside(Interior(panel), x, y)) {
            return !Inside(screen::CloseBoxRect, x, y);
        }
    }
    for (int k = 1; k <= screen::MenuRows; ++k) {
        if (Inside(Interior(screen::MenuRowRect(k), ThinBevel), x, y)) {
            return true;
        }
    }
    return false;
}

// The frame pixels in which two screens differ, as "x,y" of the first few and their count.
std::string FrameDifferences(const Screen& german, const Screen& other) {
    std::string where;
    int count = 0;
    for (int y = 0; y < platform::ScreenHeight; ++y) {
        for (int x = 0; x < platform::ScreenWidth; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * platform::ScreenWidth + x;
            if (german[at] != other[at] && !TextInterior(x, y) && ++count <= 12) {
                where += std::to_string(x) + "," + std::to_string(y) + " ";
            }
        }
    }
    return count == 0 ? "" : where + "(" + std::to_string(count) + " pixels)";
}

// The glyphs of the font by their eight rows, ASCII and the German letters first where two
// codes share a glyph, as the font reader has them.
std::unordered_map<std::uint64_t, char> GlyphCodes() {
    std::unordered_map<std::uint64_t, char> codes;
    for (int pass = 0; pass < 2; ++pass) {
        for (int code = '!'; code < 256; ++code) {
            const bool preferred = code < 127 || std::strchr(GermanLetters, code) != nullptr;
            std::uint64_t rows = 0;
            std::memcpy(&rows, platform::Font8x8[code], sizeof rows);
            if (preferred == (pass == 0) && rows != 0) {
                codes.emplace(rows, static_cast<char>(code));
            }
        }
    }
    return codes;
}

// The surface's pixels of one colour, a bit each, eight to a byte from the left.
struct InkImage {
    static constexpr int RowBytes = platform::ScreenWidth / GlyphSize + 1;
    std::uint8_t Bits[platform::ScreenHeight][RowBytes] = {};

    explicit InkImage(int ink) {
        for (int y = 0; y < platform::ScreenHeight; ++y) {
            for (int x = 0; x < platform::ScreenWidth; ++x) {
                if (platform::GetPixel(x, y) == ink) {
                    Bits[y][x / GlyphSize] |= static_cast<std::uint8_t>(0x80 >> (x % GlyphSize));
                }
            }
        }
    }

    std::uint8_t Byte(int x, int y) const {
        const int shift = x % GlyphSize;
        const unsigned pair = (Bits[y][x / GlyphSize] << GlyphSize) | Bits[y][x / GlyphSize + 1];
        return static_cast<std::uint8_t>(pair >> (GlyphSize - shift));
    }
};

// Every line of text on the surface in the texts' colours, at every pixel row and offset, read
// in one colour whatever the others are: a raised text's shadow is of another colour.
std::vector<std::string> TextRows() {
    static const std::unordered_map<std::uint64_t, char> codes = GlyphCodes();
    std::vector<std::string> rows;
    for (const int ink : {platform::Black, platform::White, platform::Blue}) {
        const auto image = std::make_unique<InkImage>(ink);
        for (int y = 0; y + GlyphSize <= platform::ScreenHeight; ++y) {
            for (int x = 0; x < GlyphSize; ++x) {
                std::string row;
                for (int left = x; left + GlyphSize <= platform::ScreenWidth; left += GlyphSize) {
                    std::uint8_t cell[GlyphSize];
                    for (int r = 0; r < GlyphSize; ++r) {
                        cell[r] = image->Byte(left, y + r);
                    }
                    std::uint64_t bits = 0;
                    std::memcpy(&bits, cell, sizeof bits);
                    const auto found = codes.find(bits);
                    row += bits == 0 ? ' ' : found != codes.end() ? found->second : '?';
                }
                if (row.find_first_not_of(" ?") != std::string::npos) {
                    rows.push_back(row);
                }
            }
        }
    }
    return rows;
}

// The German keys of the English catalogue whose English differs, cut at their placeholders and
// line ends into the pieces the screen shows whole; pieces of fewer letters are left out.
std::vector<std::string> GermanPieces() {
    std::string bytes;
    std::vector<platform::MoEntry> entries;
    if (!platform::ReadWholeFile(platform::DataPath(platform::CatalogFile("en")), bytes) ||
        !platform::ReadMoFile(bytes, entries)) {
        return {};
    }
    std::vector<std::string> pieces;
    for (const platform::MoEntry& entry : entries) {
        std::string key = platform::Utf8ToCp437(std::string(entry.Id));
        key = key.substr(key.find('\x04') + 1);
        if (key.empty() || key == platform::Utf8ToCp437(std::string(entry.Text))) {
            continue;
        }
        std::string piece;
        for (std::size_t at = 0; at <= key.size(); ++at) {
            const bool cut = at == key.size() || key[at] == '%' || key[at] == '\n';
            if (!cut) {
                piece += key[at];
                continue;
            }
            const std::size_t first = piece.find_first_not_of(' ');
            const std::size_t last = piece.find_last_not_of(' ');
            piece = first == std::string::npos ? "" : piece.substr(first, last - first + 1);
            const auto letters = std::count_if(piece.begin(), piece.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) ||
                       std::strchr(GermanLetters, c) != nullptr;
            });
            if (static_cast<std::size_t>(letters) >= ShortestKey) {
                pieces.push_back(piece);
            }
            piece.clear();
            if (at < key.size() && key[at] == '%') {
                do {
                    ++at;  // the placeholder's flags and width, up to its conversion
                } while (at < key.size() && std::strchr(Conversions, key[at]) == nullptr);
            }
        }
    }
    return pieces;
}

class LanguageSweep : public session_screens::SessionScreens {
   protected:
    void TearDown() override {
        unsetenv("ROCHADIX_LANG");
        platform::ChooseStartLanguage();
        SessionScreens::TearDown();
    }

    // The session's snapshot in the language, back on the surface.
    Screen SessionIn(const PinnedScreen& pinned, const char* language) {
        setenv("ROCHADIX_LANG", language, 1);
        platform::ChooseStartLanguage();
        std::vector<std::string> arguments;
        if (pinned.Argument[0] != '\0') {
            arguments.emplace_back(pinned.Argument);
        }
        std::filesystem::remove(games_);
        const std::string snapshot = (dir_ / "screen.png").string();
        std::filesystem::remove(snapshot);
        Run(std::string(pinned.Script) + "snapshot " + snapshot + "\n", arguments);
        EXPECT_EQ(1, english_screen::LoadSnapshot(snapshot));
        // ROCHADIX_SWEEP_PNG=DIR/ keeps each screen for a look at it.
        if (std::getenv("ROCHADIX_SWEEP_PNG") != nullptr) {
            std::filesystem::copy_file(snapshot,
                                       std::string(std::getenv("ROCHADIX_SWEEP_PNG")) +
                                           pinned.Name + "-" + language + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return Surface();
    }
};

TEST_F(LanguageSweep, NoGermanIsLeftOnTheEnglishScreens) {
    const std::vector<std::string> pieces = GermanPieces();
    ASSERT_FALSE(pieces.empty());
    for (const PinnedScreen& pinned : Screens) {
        SCOPED_TRACE(pinned.Name);
        SessionIn(pinned, platform::EnglishLanguage);
        for (const std::string& row : TextRows()) {
            for (const std::string& piece : pieces) {
                EXPECT_EQ(std::string::npos, row.find(piece)) << piece << " in: " << row;
            }
            EXPECT_EQ(std::string::npos, row.find_first_of(GermanLetters)) << row;
        }
    }
}

TEST_F(LanguageSweep, PseudoLanguageTextsStayInsideTheirFields) {
    for (const PinnedScreen& pinned : Screens) {
        SCOPED_TRACE(pinned.Name);
        const Screen german = SessionIn(pinned, platform::GermanLanguage);
        const Screen pseudo = SessionIn(pinned, platform::PseudoLanguage);
        EXPECT_EQ("", FrameDifferences(german, pseudo));
    }
}

}  // namespace

// makepieces SOURCE_DIR OUTPUT: builds the piece image file from the readable pictures in
// SOURCE_DIR (legend.txt and one <piece>.txt per piece), as saved images of the surface.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/text_catalog.h"

namespace {

constexpr int PictureSize = 31;
constexpr int LightSquare = platform::Yellow;
constexpr int DarkSquare = platform::Brown;
constexpr int SquareColour = -1;  // a legend entry that shows the square's own colour

struct Colours {
    int White;
    int Black;
};

using Picture = std::vector<std::string>;

// Picture numbers 0..11: the black pieces from the king down, then the white ones back up.
const char* const PieceOrder[12] = {"king", "queen", "knight", "bishop", "rook",  "pawn",
                                    "pawn", "rook",  "bishop", "knight", "queen", "king"};

// TRANSLATORS: said of a file named before it
inline constexpr char CannotReadText[] = N_("cannot be read");

// WHERE names the file (and line), WHAT says what is wrong with it.
bool Fail(const std::string& where, const std::string& what) {
    std::cerr << "makepieces: " << where << ": " << what << "\n";
    return false;
}

bool ParseColour(const std::string& word, int& colour) {
    if (word == "square") {
        colour = SquareColour;
        return true;
    }
    std::istringstream in(word);
    return (in >> colour) && in.eof() && colour >= 0 && colour <= 15;
}

bool ReadLegend(const std::string& path, std::map<char, Colours>& legend) {
    std::ifstream file(path);
    if (!file) {
        return Fail(path, platform::Tr(CannotReadText));
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream in(line);
        std::string symbol, white, black;
        Colours colours{};
        if (!(in >> symbol >> white >> black) || symbol.size() != 1 ||
            !ParseColour(white, colours.White) || !ParseColour(black, colours.Black)) {
            return Fail(path + ":" + std::to_string(number),
                        // TRANSLATORS: a legend line's form: a character and its two colours
                        // (0 to 15, or "square")
                        platform::Tr("expected: CHARACTER WHITE BLACK"));
        }
        legend[symbol[0]] = colours;
    }
    return true;
}

bool ReadPicture(const std::string& path, const std::map<char, Colours>& legend, Picture& rows) {
    std::ifstream file(path);
    if (!file) {
        return Fail(path, platform::Tr(CannotReadText));
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        std::string where = path + ":" + std::to_string(number);
        if (static_cast<int>(line.size()) != PictureSize) {
            return Fail(where, platform::Tr("a row must have 31 characters"));
        }
        for (char c : line) {
            if (legend.find(c) == legend.end()) {
                return Fail(
                    where,
                    // TRANSLATORS: %c is the character of the picture
                    platform::Format(platform::Tr("character '%c' is not in the legend"), c));
            }
        }
        rows.push_back(line);
    }
    if (static_cast<int>(rows.size()) != PictureSize) {
        return Fail(path, platform::Tr("a picture must have 31 rows"));
    }
    return true;
}

void PaintPicture(const Picture& rows, const std::map<char, Colours>& legend, bool black,
                  int square) {
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            const Colours& colours = legend.at(rows[y][x]);
            int colour = black ? colours.Black : colours.White;
            platform::PutPixel(x, y, colour == SquareColour ? square : colour);
        }
    }
}

bool WriteImages(const std::string& dir, const std::map<char, Colours>& legend,
                 std::ofstream& out) {
    std::map<std::string, Picture> pictures;
    for (const char* name : PieceOrder) {
        if (pictures.count(name) == 0 &&
            !ReadPicture(dir + "/" + name + ".txt", legend, pictures[name])) {
            return false;
        }
    }
    std::vector<std::uint8_t> image(platform::ImageSize(0, 0, PictureSize - 1, PictureSize - 1));
    for (int number = 0; number < 12; ++number) {
        for (int square : {LightSquare, DarkSquare}) {
            PaintPicture(pictures[PieceOrder[number]], legend, number < 6, square);
            platform::GetImage(0, 0, PictureSize - 1, PictureSize - 1, image.data());
            out.write(reinterpret_cast<const char*>(image.data()),
                      static_cast<std::streamsize>(image.size()));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ChooseStartLanguage();
    if (argc != 3) {
        std::cerr << platform::Tr("usage: makepieces SOURCE_DIR OUTPUT\n");
        return 2;
    }
    std::string dir = argv[1];
    std::map<char, Colours> legend;
    if (!ReadLegend(dir + "/legend.txt", legend)) {
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out) {
        // TRANSLATORS: said of a file named before it
        Fail(argv[2], platform::Tr("cannot be written"));
        return 1;
    }
    if (!WriteImages(dir, legend, out) || !out.flush()) {
        out.close();
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}

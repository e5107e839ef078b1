// The fuzz entry points fed with random lines from a fixed seed, for builds without libFuzzer.
#include <gtest/gtest.h>

#include <random>

#include "tests/fuzz/fuzz_input.h"

namespace {

// Command words, moves in lower and upper case, whole and partial FEN fields, numbers, separators
// and odd bytes, so that random joins come close to well-formed lines and still break in many
// places.
const char* const Pieces[] = {"position",
                              "startpos",
                              "fen",
                              "moves",
                              "go",
                              "perft",
                              "d",
                              "uci",
                              "isready",
                              "ucinewgame",
                              "e2e4",
                              "e7e5",
                              "g1f3",
                              "e1g1",
                              "e7e8q",
                              "a7a8n",
                              "E2E4",
                              "E7E5",
                              "G8F6",
                              "E1G1",
                              "E7E8S",
                              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
                              "r3k2r/8/8/8/8/8/8/R3K2R",
                              "4k3/4P3/8/8/8/8/8/4K3",
                              "w",
                              "b",
                              "KQkq",
                              "-",
                              "e3",
                              "d6",
                              "0",
                              "1",
                              "2",
                              "49",
                              "99999999",
                              " ",
                              "  ",
                              "\t",
                              "/",
                              "\x81",
                              "\xff",
                              "\0",
                              "9",
                              "K",
                              "k",
                              "Q",
                              "p"};

// Random lines: either raw bytes or words from the list above.
std::string RandomInput(std::mt19937& random) {
    // One leading byte, 0 or 1, stands before the first line and belongs to no word.
    std::string input(1, static_cast<char>(random() & 1));
    const int lines = 1 + static_cast<int>(random() % 12);
    for (int l = 0; l < lines; ++l) {
        // Zero words is possible and gives an empty line.
        const int words = static_cast<int>(random() % 14);
        for (int w = 0; w < words; ++w) {
            // About one word in eight is a raw byte. It gets no space after it, and it can be a
            // newline itself, which splits the line in two.
            if (random() % 8 == 0) {
                input += static_cast<char>(random() % 256);
            } else {
                const char* piece = Pieces[random() % std::size(Pieces)];
                // The entry "\0" reads as empty through a C string, so it is built as a string of
                // length one; otherwise the NUL byte would be lost.
                input += piece[0] == '\0' ? std::string(1, '\0') : std::string(piece);
                // One time in four no space follows, so neighbours run together: "e2e4" and "e7e5"
                // become "e2e4e7e5".
                input += random() % 4 == 0 ? "" : " ";
            }
        }
        input += '\n';
    }
    return input;
}

TEST(Fuzz, RandomLinesKeepTheBoardSound) {
    // The standard fixes the output of mt19937, and only remainders and masks are taken from it,
    // so the inputs repeat from run to run. One generator feeds all rounds: an extra draw anywhere
    // changes every later input.
    std::mt19937 random(20261222);
    for (int i = 0; i < 3000; ++i) {
        const std::string input = RandomInput(random);
        fuzz::RunInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    EXPECT_TRUE(rules::BoardIsOk());
}

}  // namespace

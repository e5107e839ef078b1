/*
 * Draws the chess board on the headless pixel surface and checks the result pixel by pixel. Most
 * tests share a fixture that gives each a fresh surface, a new game and loaded piece images; they
 * then draw base, coordinates and pieces in that order and read colours or image blocks back. The
 * orientation is a global switch that the drawing reads, so tests set it before drawing. The last
 * test feeds broken files to the image loader and reads its console messages.
 */
#include "screen/board_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/backend.h"
#include "screen_test_support.h"

namespace {

using screen_test::AllColour;

// Ten numbers to a rank, with the file in the last digit: e4 is 55, and a8 is 91.
constexpr rules::Square A1 = 21, H1 = 28, A8 = 91, H8 = 98, E2 = 35, E4 = 55;

class BoardViewTest : public ::testing::Test {
   protected:
    // The images are loaded before each test, since drawing pieces depends on them.
    void SetUp() override {
        screen_test::FreshSurface();
        rules::NewGame();
        ASSERT_EQ(1, screen::LoadPieceImages());
    }

    // The base comes first because the labels and pieces are painted on top of it.
    static void DrawBoard() {
        screen::DrawBoardBase();
        screen::DrawCoordinates();
        screen::DrawAllPieces();
    }

    // Copies the whole surface, so that two states can be compared after further drawing. One byte
    // holds one pixel.
    static std::vector<std::uint8_t> Screen() {
        const std::uint8_t* first = &platform::Pixels[0][0];
        return {first, first + sizeof platform::Pixels};
    }
};

TEST_F(BoardViewTest, SquaresMapToTheirCornersInBothOrientations) {
    struct Case {
        rules::Square S;
        int X, Y, TurnedX, TurnedY;
    };
    // Squares are 41 pixels apart, starting at 22 across and 47 down. For e4 that is 22 + 4 * 41 =
    // 186 and 47 + 4 * 41 = 211; turned, three files and three ranks come before it, giving 145
    // and 170.
    const Case cases[] = {{A1, 22, 334, 309, 47},
                          {H1, 309, 334, 22, 47},
                          {A8, 22, 47, 309, 334},
                          {H8, 309, 47, 22, 334},
                          {E4, 186, 211, 145, 170}};
    for (const Case& c : cases) {
        int x, y;
        screen::BoardRotated = false;
        screen::SquareCorner(c.S, x, y);
        EXPECT_EQ(c.X, x) << c.S;
        EXPECT_EQ(c.Y, y) << c.S;
        screen::BoardRotated = true;
        screen::SquareCorner(c.S, x, y);
        EXPECT_EQ(c.TurnedX, x) << c.S;
        EXPECT_EQ(c.TurnedY, y) << c.S;
    }
}

TEST_F(BoardViewTest, A1IsDarkAndH1LightInBothOrientations) {
    for (bool rotated : {false, true}) {
        screen::BoardRotated = rotated;
        DrawBoard();
        int x, y;
        // The interior's last row and column keep the square's colour under a piece.
        screen::SquareCorner(A1, x, y);
        EXPECT_EQ(6, platform::GetPixel(x + 31, y + 31)) << rotated;
        screen::SquareCorner(H1, x, y);
        EXPECT_EQ(14, platform::GetPixel(x + 31, y + 31)) << rotated;
        // The arguments are file and rank counted from 1, and the answer does not depend on the
        // orientation.
        EXPECT_TRUE(screen::SquareIsDark(1, 1));
        EXPECT_FALSE(screen::SquareIsDark(8, 1));
    }
}

TEST_F(BoardViewTest, CellsAreBevelledByTheirColour) {
    struct Case {
        int X, Y, Colour;
    };
    // The cell of a8 spans 17 to 57 across and 42 to 82 down. Its left and top edges are 15 and
    // its right and bottom ones 8, with the corners at 17,82 and 57,42 belonging to the bright
    // edges. The dark cell beside it starts at 58 and uses 14 and 0 instead. The last four points
    // are the outer corners of the frame and the grey just outside the first and last cell.
    const Case cases[] = {
        {17, 42, 15}, {17, 82, 15}, {57, 42, 15},  {18, 82, 8}, {57, 82, 8},   {57, 43, 8},
        {58, 42, 14}, {58, 82, 14}, {59, 82, 0},   {98, 82, 0}, {98, 43, 0},   {30, 45, 14},
        {70, 45, 6},  {0, 25, 15},  {361, 386, 8}, {16, 41, 7}, {345, 370, 7},
    };
    DrawBoard();
    for (const Case& c : cases) {
        EXPECT_EQ(c.Colour, platform::GetPixel(c.X, c.Y)) << c.X << "," << c.Y;
    }
}

// Reads eight single characters in colour 0, moving by dx and dy from one to the next; 41 is the
// distance between squares.
std::string Strip(int x, int y, int dx, int dy) {
    std::string text;
    for (int i = 0; i < 8; ++i) {
        text += screen_test::InkCell(x + dx * i, y + dy * i, 0);
    }
    return text;
}

TEST_F(BoardViewTest, CoordinateStripsFollowTheOrientation) {
    struct Case {
        bool Rotated;
        const char* Files;
        const char* Ranks;
    };
    const Case cases[] = {{false, "abcdefgh", "87654321"}, {true, "hgfedcba", "12345678"}};
    for (const Case& c : cases) {
        screen::BoardRotated = c.Rotated;
        DrawBoard();
        // Centred labels: the glyph cell starts 4 pixels left of and above the label's point.
        EXPECT_EQ(c.Files, Strip(33, 31, 41, 0));
        EXPECT_EQ(c.Files, Strip(33, 373, 41, 0));
        EXPECT_EQ(c.Ranks, Strip(6, 58, 0, 41));
        EXPECT_EQ(c.Ranks, Strip(348, 58, 0, 41));
        // The cell of the topmost rank label on the right must be neither blank grey nor solid
        // black.
        EXPECT_FALSE(AllColour(349, 59, 356, 66, 7) || AllColour(349, 59, 356, 66, 0));
        // Counts pixels of colour 15 around the same label, one column wider than the glyph, as
        // the shadow falls beside it.
        int shadow = 0;
        for (int y = 59; y <= 66; ++y) {
            for (int x = 349; x <= 357; ++x) {
                shadow += platform::GetPixel(x, y) == 15;
            }
        }
        EXPECT_GT(shadow, 0);
    }
}

TEST_F(BoardViewTest, CoordinatesOffLeavesPlainGreyStrips) {
    // Draws the labels first, so that switching them off has to wipe them and not merely skip
    // them.
    DrawBoard();
    screen::ShowCoordinates = false;
    for (bool rotated : {false, true}) {
        screen::BoardRotated = rotated;
        screen::DrawCoordinates();
        screen::DrawAllPieces();
        EXPECT_TRUE(AllColour(27, 30, 335, 40, 7));
        EXPECT_TRUE(AllColour(5, 52, 15, 360, 7));
        EXPECT_TRUE(AllColour(347, 52, 357, 360, 7));
        EXPECT_TRUE(AllColour(27, 372, 335, 382, 7));
    }
}

// A file that cannot be opened gives an empty vector, which the callers catch by checking the
// size.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(BoardViewTest, PiecesShowTheImagesOfTheFile) {
    std::vector<std::uint8_t> file = ReadFileBytes(platform::DataPath(screen::PieceImageFile));
    // 24 images of 502 bytes: twelve pieces, each on a light and a dark square.
    ASSERT_EQ(12048u, file.size());
    std::vector<std::uint8_t> shown(platform::ImageSize(0, 0, 30, 30));
    ASSERT_EQ(502u, shown.size());
    for (bool rotated : {false, true}) {
        screen::BoardRotated = rotated;
        DrawBoard();
        for (rules::Square s = A1; s <= H8; ++s) {
            rules::PieceCode p = rules::Board[s];
            // Counting from 21 to 98 also passes the border columns, such as 29 and 30, which are
            // no squares.
            if (p == rules::OffBoard) {
                continue;
            }
            int x, y;
            screen::SquareCorner(s, x, y);
            bool dark = screen::SquareIsDark(s % 10, s / 10 - 1);
            // An empty square is checked over all 32 by 32 pixels, one row and column more than an
            // image covers.
            if (p == 0) {
                EXPECT_TRUE(AllColour(x, y, x + 31, y + 31, dark ? 6 : 14)) << s;
                continue;
            }
            // Black codes -6 to -1 become pictures 0 to 5 and white codes 1 to 6 become 6 to 11;
            // each has its light image first. A white pawn, code 1, on a dark square is image 2 *
            // 6 + 1 = 13, which starts at byte 6526.
            int k = 2 * (p < 0 ? p + 6 : p + 5) + (dark ? 1 : 0);
            platform::GetImage(x, y, x + 30, y + 30, shown.data());
            EXPECT_EQ(0, std::memcmp(shown.data(), &file[502 * k], 502)) << s;
        }
    }
}

// Black piece n and white piece 11 - n share a silhouette; light pictures sit on colour 14,
// dark ones on 6. Inside its outline a white piece shows more white than black, a black piece
// the other way round.
TEST_F(BoardViewTest, PieceFileHoldsThePicturesInTheirOrder) {
    // Draws one picture in the corner of the surface and returns, for each of its pixels, whether
    // it shows the background.
    auto silhouette = [](int picture, int background) {
        platform::PutImage(0, 0, screen::PieceImages[picture][background].data());
        // Points outside the picture count as background, so a pixel on its rim is never taken for
        // an inner one.
        auto ground = [&](int x, int y) {
            return x < 0 || y < 0 || x > 30 || y > 30 ||
                   platform::GetPixel(x, y) == (background ? 6 : 14);
        };
        std::vector<bool> shape;
        int white = 0, black = 0;
        for (int y = 0; y < 31; ++y) {
            for (int x = 0; x < 31; ++x) {
                shape.push_back(ground(x, y));
                // A pixel is inside only if its four neighbours are drawn too. This leaves out the
                // outline, which would otherwise add to the count of one colour.
                bool inside = !ground(x, y) && !ground(x - 1, y) && !ground(x + 1, y) &&
                              !ground(x, y - 1) && !ground(x, y + 1);
                white += inside && platform::GetPixel(x, y) == 15;
                black += inside && platform::GetPixel(x, y) == 0;
            }
        }
        // The top left pixel must be background; a picture stored for the other square colour
        // would fail here.
        EXPECT_TRUE(shape[0]) << picture << " " << background;
        EXPECT_EQ(picture >= 6, white > black) << picture << " " << background;
        return shape;
    };
    for (int n = 0; n < 6; ++n) {
        std::vector<bool> shape = silhouette(n, 0);
        EXPECT_EQ(shape, silhouette(n, 1)) << n;
        EXPECT_EQ(shape, silhouette(11 - n, 0)) << n;
        EXPECT_EQ(shape, silhouette(11 - n, 1)) << n;
        // Pairs are compared once each, so all six kinds of piece must differ in shape.
        for (int other = n + 1; other < 6; ++other) {
            EXPECT_NE(shape, silhouette(other, 0)) << n << " " << other;
        }
    }
}

// A row of pieces looks level: every picture's lowest drawn row is the same. The pawns, about
// 21 pixels tall, are the smallest pieces.
TEST_F(BoardViewTest, PiecesStandOnOneBaselineAndPawnsAreSmallest) {
    int top[12], bottom[12];
    for (int picture = 0; picture < 12; ++picture) {
        platform::PutImage(0, 0, screen::PieceImages[picture][0].data());
        // Start values beyond the possible rows: the first drawn pixel replaces both, and a blank
        // picture would keep them.
        top[picture] = 31;
        bottom[picture] = -1;
        for (int y = 0; y < 31; ++y) {
            for (int x = 0; x < 31; ++x) {
                if (platform::GetPixel(x, y) != 14) {
                    top[picture] = std::min(top[picture], y);
                    // Rows are visited downwards, so the last assignment is the lowest drawn row.
                    bottom[picture] = y;
                }
            }
        }
    }
    for (int picture = 0; picture < 12; ++picture) {
        EXPECT_EQ(bottom[5], bottom[picture]) << picture;
        // Pictures 5 and 6 are the black and the white pawn; every other piece must reach higher
        // than they do.
        if (picture != 5 && picture != 6) {
            EXPECT_LT(top[picture], top[5]) << picture;
        }
    }
    // Both end rows count, hence the + 1; heights from 20 to 22 are accepted.
    EXPECT_NEAR(21, bottom[5] - top[5] + 1, 1);
}

TEST_F(BoardViewTest, APlayedMoveRepaintsOnlyItsSquares) {
    DrawBoard();
    std::vector<std::uint8_t> before = Screen();
    // The board is changed directly, without the move code, so only the two drawing calls below
    // can alter the screen.
    rules::Board[E4] = rules::Board[E2];
    rules::Board[E2] = 0;
    screen::DrawEmptySquare(E2);
    screen::DrawPieceSquare(E4);
    std::vector<std::uint8_t> after = Screen();
    int x2, y2, x4, y4;
    screen::SquareCorner(E2, x2, y2);
    screen::SquareCorner(E4, x4, y4);
    for (int y = 0; y < platform::ScreenHeight; ++y) {
        for (int x = 0; x < platform::ScreenWidth; ++x) {
            bool inE2 = x >= x2 && x <= x2 + 31 && y >= y2 && y <= y2 + 31;
            bool inE4 = x >= x4 && x <= x4 + 31 && y >= y4 && y <= y4 + 31;
            if (!inE2 && !inE4) {
                // Rows are 640 bytes long in the copy. The first differing pixel ends the test,
                // which avoids thousands of messages.
                ASSERT_EQ(before[y * 640 + x], after[y * 640 + x]) << x << "," << y;
            }
        }
    }
    // Without this check, drawing nothing at all would pass the loop above.
    EXPECT_NE(before, after);
    // A full redraw must change nothing, so the two single squares were painted just as the whole
    // board would be.
    screen::DrawAllPieces();
    EXPECT_EQ(after, Screen());
    // E2 is empty now, and drawing it as a piece square must give the plain square.
    screen::DrawPieceSquare(E2);
    EXPECT_EQ(after, Screen());
}

TEST_F(BoardViewTest, TurningTwiceGivesBackTheSamePicture) {
    DrawBoard();
    std::vector<std::uint8_t> start = Screen();
    for (int turn = 0; turn < 2; ++turn) {
        screen::BoardRotated = !screen::BoardRotated;
        screen::DrawCoordinates();
        screen::DrawAllPieces();
        // After the first turn the picture must differ from the start, after the second it must be
        // equal. The board base is not drawn again, so labels and pieces alone have to cover the
        // old ones.
        EXPECT_EQ(turn == 1, start == Screen());
    }
}

TEST(PieceImages, MissingShortOrDamagedFilesAreRefusedWithAMessage) {
    std::vector<std::uint8_t> good = ReadFileBytes(platform::DataPath(screen::PieceImageFile));
    ASSERT_EQ(12048u, good.size());
    std::vector<std::uint8_t> damaged = good;
    // An image begins with its width, so this makes the sixth image fail the size check while the
    // file keeps its full length.
    damaged[502 * 5] = 200;  // the width of image 5
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        bool Write;
        const char* Message;
    };
    // Write tells a missing file from an empty one, as both have no bytes. Each message is only a
    // part of the expected text.
    const Case cases[] = {
        {"pieces_missing.vga", {}, false, "nicht gefunden"},
        {"pieces_empty.vga", {}, true, "zu kurz: 0 statt 12048 Bytes"},
        {"pieces_short.vga", {good.begin(), good.end() - 1}, true, "zu kurz: 12047 statt"},
        {"pieces_damaged.vga", damaged, true, "31 x 31"},
    };
    for (const Case& c : cases) {
        // A file left over from an earlier run would spoil the case of the missing one.
        std::remove(c.Name);
        if (c.Write) {
            // The unnamed stream is closed at the end of this statement, so the bytes are in the
            // file before it is loaded.
            std::ofstream(c.Name, std::ios::binary)
                .write(reinterpret_cast<const char*>(c.Bytes.data()), c.Bytes.size());
        }
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, screen::LoadPieceImagesFrom(c.Name)) << c.Name;
        std::string message = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, message.find(c.Name)) << message;
        EXPECT_NE(std::string::npos, message.find(c.Message)) << message;
        std::remove(c.Name);
    }
    // A directory or a FIFO in the file's place is named as such, and a FIFO is never waited on.
    std::filesystem::create_directory("pieces_dir.vga");
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test.
    mkfifo("pieces_fifo.vga", 0600);
    for (const auto& [name, fault] : {std::pair{"pieces_dir.vga", "ist ein Verzeichnis"},
                                      std::pair{"pieces_fifo.vga", "keine gew"}}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, screen::LoadPieceImagesFrom(name)) << name;
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(fault)) << name;
        std::filesystem::remove(name);
    }
    // Surplus bytes are accepted; only a file that is too short is refused for its length.
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    std::ofstream("pieces_long.vga", std::ios::binary)
        .write(reinterpret_cast<const char*>(longer.data()), longer.size());
    EXPECT_EQ(1, screen::LoadPieceImagesFrom("pieces_long.vga"));
    std::remove("pieces_long.vga");
}

}  // namespace

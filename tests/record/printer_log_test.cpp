/*
 * Sends command texts to the shell and checks what is printed, and what happens to game and menu
 * when printing fails. With ROCHADIX_PRINTER unset the printed bytes are read from
 * platform::PrinterLog; the failure tests set it, before DR switches the printer on, to a path
 * that cannot be opened, to one that refuses writes or to a FIFO. After a failure PrinterOn must
 * be 0, one more bell has rung and the game goes on.
 */
#include "record/printer_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/printer.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "tests/record/record_session.h"

namespace {

using record_session::Dispatch;

class PrinterLog : public testing::Test {
   protected:
    void SetUp() override {
        unsetenv("ROCHADIX_PRINTER");
        platform::PrinterClose();
        record_session::StartUserGame();
        // The flag outlives a test: the scripted games end with it at 1.
        record::LineOpen = 0;
    }
    void TearDown() override {
        unsetenv("ROCHADIX_PRINTER");
        platform::PrinterClose();
    }
};

// The king comes first and the other pieces follow square by square from a1; only the king carries
// the letter of its side.
const char InitialPositionLine[] =
    "(wKE1,TA1,SB1,LC1,DD1,LF1,SG1,TH1,BA2,BB2,BC2,BD2,BE2,BF2,BG2,BH2; "
    "sKE8,BA7,BB7,BC7,BD7,BE7,BF7,BG7,BH7,TA8,SB8,LC8,DD8,LF8,SG8,TH8)\r\n";

TEST_F(PrinterLog, ScriptedGamesArePrintedByteForByte) {
    Dispatch({"DR",   "DS",   "DR",   "E2E4", "DR",   "E7E5", "G1F3", "B8C6", "F1C4",
              "ZU",   "F1B5", "G8F6", "E1G1", "F6E4", "ZU",   "D7D6", "D2D4", "DS",
              "C8G4", "C2C3", "D8D7", "C1E3", "E8C8", "AN",   "H2H4", "G7G5", "H4G5",
              "H7H6", "G5H6", "F8G7", "H6G7", "G8F6", "G7H8S"});
    const std::string expected =
        std::string(InitialPositionLine) +
        "  1.    ... !   \t e7-e5\r\n"
        "  2.   Sg1-f3\t   Sb8-c6\r\n"
        "  3.   Lf1-c4\t   ZURUECK\r\n"
        "  3.   Lf1-b5\t   Sg8-f6\r\n"
        "  4.     0-0 \t   Sf6xe4\r\n"
        "  4   ZURUECK!\t    d7-d6\r\n"
        "  5.    d2-d4\t\r\n"
        "(wKG1,TA1,SB1,LC1,DD1,TF1,BA2,BB2,BC2,BF2,BG2,BH2,SF3,BD4,BE4,LB5; "
        "sKE8,BE5,SC6,BD6,SF6,BA7,BB7,BC7,BF7,BG7,BH7,TA8,LC8,DD8,LF8,TH8)\r\n"
        "  5.    ... !   \tLc8-g4\r\n"
        "  6.    c2-c3\t   Dd8-d7\r\n"
        "  7.   Lc1-e3\t    0-0-0\r\n"
        "  1.    h2-h4\t    g7-g5\r\n"
        "  2.    h4xg5\t    h7-h6\r\n"
        "  3.    g5xh6\t   Lf8-g7\r\n"
        "  4.    h6xg7\t   Sg8-f6\r\n"
        "  5.   Sg7xh8S\t";
    EXPECT_EQ(expected, platform::PrinterLog);
    EXPECT_EQ(1, record::LineOpen);
    EXPECT_EQ(0, record_session::Bells());
}

TEST_F(PrinterLog, PrinterThatCannotOpenSwitchesItselfOff) {
    setenv("ROCHADIX_PRINTER", "/nonexistent-directory/drucker.txt", 1);
    const auto menuItem = record_session::Area(screen::MenuRowRect(screen::PrinterItem));
    Dispatch({"DR"});
    EXPECT_EQ(0, screen::PrinterOn);
    EXPECT_EQ(1, record_session::Bells());
    EXPECT_EQ(menuItem, record_session::Area(screen::MenuRowRect(screen::PrinterItem)));
    Dispatch({"E2E4", "E7E5"});
    EXPECT_EQ(2, rules::HistoryIndex);
    EXPECT_EQ(1, record_session::Bells());
}

TEST_F(PrinterLog, FailedWriteSwitchesOffAndTheGameGoesOn) {
    // /dev/full can be opened but refuses writes, so DR succeeds and the first printed half-move
    // fails.
    setenv("ROCHADIX_PRINTER", "/dev/full", 1);
    Dispatch({"DR"});
    ASSERT_EQ(1, screen::PrinterOn);
    Dispatch({"E2E4"});
    EXPECT_EQ(0, screen::PrinterOn);
    EXPECT_EQ(1, record_session::Bells());
    EXPECT_EQ(0, record::LineOpen);
    Dispatch({"E7E5", "ZU"});
    EXPECT_EQ(1, rules::HistoryIndex);
    // Square 55 is e4: the half-move whose printing failed stays played.
    EXPECT_EQ(rules::Pawn, rules::Board[55]);
    EXPECT_EQ(1, record_session::Bells());
}

// A FIFO without a reader is a printer that cannot be opened; one whose reader goes away is a
// failed write. Neither waits nor ends the program.
TEST_F(PrinterLog, FifoPrinterNeverBlocksNorEndsTheGame) {
    const std::string fifo = testing::TempDir() + "rochadix_printer_fifo";
    unlink(fifo.c_str());
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    setenv("ROCHADIX_PRINTER", fifo.c_str(), 1);
    Dispatch({"DR"});
    EXPECT_EQ(0, screen::PrinterOn);
    EXPECT_EQ(1, record_session::Bells());
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_LE(0, reader);
    Dispatch({"DR"});
    ASSERT_EQ(1, screen::PrinterOn);
    close(reader);
    // Writing to a FIFO whose last reader has closed raises SIGPIPE, which by default ends the
    // process.
    Dispatch({"E2E4"});
    EXPECT_EQ(0, screen::PrinterOn);
    EXPECT_EQ(2, record_session::Bells());
    Dispatch({"E7E5"});
    EXPECT_EQ(2, rules::HistoryIndex);
    unlink(fifo.c_str());
}

}  // namespace

/*
 * Queued script lines stand in for a user, and the tests check what the platform calls then return
 * or record. QueueScript turns its text into items in Script, and polls such as KeyPressed carry
 * those items out in order. Results are read from key codes, the button calls, Clipboard, ToneLog,
 * PrinterLog, the virtual clock or files on disk. That state is global, so the fixture resets it
 * before each test. The two loop helpers poll in the order the main loop does, because the order
 * decides which events are taken.
 */
#include "platform/headless/headless.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless/headless_state.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/surface.h"

namespace {

using namespace platform;

// Each test starts with the headless backend selected and its state reset, which leaves no input
// queued and the clock at noon.
class Headless : public ::testing::Test {
   protected:
    void SetUp() override {
        UseHeadless();
        HeadlessReset();
    }
};

// Keys as the main loop reads them: a key, then a poll as its flush does, until nothing comes.
std::string ReadKeysAsTheLoopDoes() {
    std::string keys;
    // The bound of 100 passes makes a queue that never drains fail the comparison instead of
    // hanging the test.
    for (int pass = 0; pass < 100 && !InputExhausted(); ++pass) {
        if (KeyPressed()) {
            keys += static_cast<char>(ReadKey());
            while (KeyPressed()) {
                keys += static_cast<char>(ReadKey());
            }
            // The bar closes one burst: codes read without a gap stand before the same bar. Two
            // typed letters give "a|b|", while an arrow key's zero and its second code share one
            // bar.
            keys += '|';
        }
    }
    return keys;
}

// Clicks as the main loop sees them: a key poll, the button state, the press point, release
// polls until the button is up, and a pump of events at the end of every pass.
std::string ClicksAsTheLoopSeesThem() {
    std::string clicks;
    for (int pass = 0; pass < 100 && !InputExhausted(); ++pass) {
        // The key poll comes first, as in the main loop, and bit 0 of Buttons is the left button.
        // A right click therefore adds nothing to the result.
        if (!KeyPressed() && (MouseGetState().Buttons & 1)) {
            ButtonInfo press = MousePressed(0);
            ButtonInfo release = MouseReleased(0);
            // For a drag the release point differs from the press point, so the release is asked
            // for again until bit 0 clears, and its last answer gives the end point.
            while (release.Buttons & 1) {
                release = MouseReleased(0);
            }
            clicks += std::to_string(press.X) + "," + std::to_string(press.Y) + ">" +
                      std::to_string(release.X) + "," + std::to_string(release.Y) + " ";
        }
        PumpEvents();
    }
    return clicks;
}

// Five lines give four entries, since the right click at 5,5 is passed over. Two clicks in a row
// must not merge, and the drag must keep both its ends.
TEST_F(Headless, ClicksAndDragsInARowAreEachSeenWhole) {
    MouseReset();
    QueueScript("click 201 308\nclick 201 226\ndrag 10 20 30 40\nrclick 5 5\nclick 7 8\n");
    EXPECT_EQ("201,308>201,308 201,226>201,226 10,20>30,40 7,8>7,8 ", ClicksAsTheLoopSeesThem());
}

// Six lines are queued without an error: the comment and the empty line add no key and count as no
// fault. Each typed character becomes a burst of its own, except that a zero code stays together
// with the code after it.
TEST_F(Headless, ScriptLinesBecomeKeystrokesThatSurviveTheFlush) {
    EXPECT_EQ(0, QueueScript("# a comment\n"
                             "type e2\\r\n"
                             "\n"
                             "key up\n"
                             "type \\e\\b\\s\\x81\\x00\\x50\n"
                             "key enter\n"));
    // The length 22 is given because the text holds zero bytes, at which a plain literal would
    // end. The up key is the pair 0, 0x48, and the typed \x00\x50 comes back as one such pair.
    EXPECT_EQ(std::string("e|2|\r|\0\x48|\x1b|\b| |\x81|\0\x50|\r|", 22), ReadKeysAsTheLoopDoes());
    EXPECT_TRUE(InputExhausted());
    EXPECT_EQ(0, ReadKey());  // at the end of input a read does not wait
}

// The end of the script ends the main loop and the dialogs, but never stops a think: the
// search asks the same question at every poll.
TEST_F(Headless, UsedUpScriptEndsTheInputButNotAThink) {
    // Nothing was queued after the reset, so the input is at its end from the first poll.
    EXPECT_FALSE(KeyPressed());
    EXPECT_TRUE(InputEnded());
    SetThinking(true);
    EXPECT_FALSE(InputEnded());
    SetThinking(false);
    EXPECT_TRUE(InputEnded());
}

TEST_F(Headless, BadScriptLinesAreReportedWithTheirNumberAndSkipped) {
    const std::string full = testing::TempDir() + "clipboard-full.txt";
    const std::string over = testing::TempDir() + "clipboard-over.txt";
    // One file is exactly at the limit and the other one byte past it, so the two together fix the
    // bound as inclusive.
    std::ofstream(full, std::ios::binary) << std::string(ClipboardFileLimit, 'f');
    std::ofstream(over, std::ios::binary) << std::string(ClipboardFileLimit + 1, 'o');
    const std::string clipboardLines = "clipboardfile " + over + "\nclipboardfile " + full + "\n";
    testing::internal::CaptureStderr();
    int bad = QueueScript(
        "type a\n"
        "jump 3\n"
        "click 640 10\n"
        "key hyperspace\n"
        "type \\q\n"
        "wait -5\n"
        "drag 1 2 3\n" +
        clipboardLines + "type b\n");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(7, bad);
    for (const char* line : {"line 2:", "line 3:", "line 4:", "line 5:", "line 6:", "line 7:",
                             "line 8: file larger than 65536 bytes: clipboardfile "}) {
        EXPECT_NE(std::string::npos, errors.find(line)) << line;
    }
    EXPECT_EQ(std::string::npos, errors.find("line 1:"));
    EXPECT_EQ(std::string::npos, errors.find("line 9:"));
    EXPECT_EQ(std::string::npos, errors.find("line 10:"));
    EXPECT_EQ("a|b|", ReadKeysAsTheLoopDoes());
    // The clipboard file is a queue item between the two typed letters, so reading the keys up to
    // "b" has carried it out.
    EXPECT_EQ(std::string(ClipboardFileLimit, 'f'), Clipboard);
}

// A typed text is one queue item however long, so a line costs its own length; a line past
// the bound is reported with only its beginning and skipped, the lines around it kept.
TEST_F(Headless, LongLinesCostTheirLengthAndOverlongOnesAreSkipped) {
    // "type " takes five characters, so this line is exactly ScriptLineLimit long without its line
    // end and is still accepted.
    QueueScript("type " + std::string(ScriptLineLimit - 5, 'k') + "\n");
    EXPECT_EQ(1u, Script.size());
    HeadlessReset();
    testing::internal::CaptureStderr();
    // Here the text alone fills the limit and "type " puts the line five bytes over it. It counts
    // as one bad line, and "a" and "b" on either side still arrive.
    EXPECT_EQ(1, QueueScript("type a\ntype " + std::string(ScriptLineLimit, 'x') + "\ntype b\n"));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("script line 2: longer than 65536 bytes: type xx"));
    // The report stays under 200 bytes although the line has more than 65536, so it cannot hold
    // the whole text.
    EXPECT_GT(200u, errors.size());
    EXPECT_EQ("a|b|", ReadKeysAsTheLoopDoes());
}

TEST_F(Headless, AnInputScriptThatIsADirectoryOrMissingIsRefusedAndNamed) {
    const std::string dir = testing::TempDir() + "script-dir";
    std::filesystem::create_directories(dir);
    // The directory exists but cannot be read as a script, and the second path does not exist at
    // all. Both return 0 items and leave Script empty.
    for (const std::string& path : {dir, dir + "/missing.txt"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, LoadInputScript(path));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, errors.find("input script " + path + " ")) << errors;
    }
    EXPECT_TRUE(Script.empty());
}

TEST_F(Headless, InputIsHeldWhileThinkingExceptThinkKeys) {
    QueueScript("thinkkey 300 \\s\ntype x\n");
    SetThinking(true);
    std::int32_t start = TimeOfDay();
    int polls = 0;
    // The poll itself moves the clock during a think, so this loop needs no delay. The bound of
    // 1000 ends it should the key due after 300 hundredths not come.
    while (!KeyPressed() && polls < 1000) {
        ++polls;
    }
    EXPECT_EQ(' ', ReadKey());
    EXPECT_EQ(300, TimeOfDay() - start);  // one hundredth per poll while thinking
    EXPECT_FALSE(KeyPressed());           // "x" waits for the think to end
    SetThinking(false);
    EXPECT_EQ("x|", ReadKeysAsTheLoopDoes());
}

// No think is running when the keys are read, so the blank meant for one is discarded and must not
// hold up the "y" queued behind it.
TEST_F(Headless, ThinkKeyOfAThinkThatEndedEarlyIsDropped) {
    QueueThinkKey(" ", 500);
    QueueKeys("y");
    EXPECT_EQ("y|", ReadKeysAsTheLoopDoes());
}

TEST_F(Headless, VirtualClockMovesOnlyWithDelaysAndWaits) {
    // The clock counts hundredths of a second since midnight, 360000 to the hour, and a reset sets
    // it to noon: 12 * 360000 = 4320000.
    EXPECT_EQ(12 * 360000, TimeOfDay());
    KeyPressed();
    EXPECT_EQ(12 * 360000, TimeOfDay());
    Delay(50);
    Delay(5);
    // Delay takes milliseconds: 50 + 5 = 55 ms, which shows as 5 whole hundredths.
    EXPECT_EQ(12 * 360000 + 5, TimeOfDay());
    QueueScript("wait 250\ntype z\n");
    // A single poll is enough to carry out the wait. It counts in hundredths, unlike Delay, so the
    // clock goes from 5 to 5 + 250 = 255 past noon.
    KeyPressed();
    EXPECT_EQ(12 * 360000 + 255, TimeOfDay());
}

TEST_F(Headless, TonesAndBellsAreLoggedWithTheirVirtualTimes) {
    Sound(800);
    Delay(30);
    NoSound();
    Sound(25);
    Delay(10);
    NoSound();
    Bell();
    // Each Sound and NoSound pair makes one entry, whose length is the virtual time between the
    // two calls. The bell makes the third entry and is marked by a frequency of 0.
    ASSERT_EQ(3u, ToneLog.size());
    EXPECT_EQ(12 * 360000, ToneLog[0].Start);
    EXPECT_EQ(800, ToneLog[0].Hertz);
    EXPECT_EQ(30, ToneLog[0].Milliseconds);
    EXPECT_EQ(25, ToneLog[1].Hertz);
    EXPECT_EQ(10, ToneLog[1].Milliseconds);
    EXPECT_EQ(0, ToneLog[2].Hertz);
}

// PrinterLog records the bytes whether or not the target could be opened, while the return value
// tells of the failure: after the failed write the log holds both moves.
TEST_F(Headless, PrinterBytesAreRecordedAndAFailedTargetReportsIt) {
    EXPECT_EQ(1, PrinterWrite("e2-e4\r\n"));
    EXPECT_EQ("e2-e4\r\n", PrinterLog);
    PrinterClose();
    setenv("ROCHADIX_PRINTER", "/nonexistent-directory/lpt1", 1);
    EXPECT_EQ(0, PrinterOpen());
    EXPECT_EQ(0, PrinterWrite("d7-d5\r\n"));
    EXPECT_EQ("e2-e4\r\nd7-d5\r\n", PrinterLog);
    std::string path = testing::TempDir() + "printer.txt";
    std::remove(path.c_str());
    setenv("ROCHADIX_PRINTER", path.c_str(), 1);
    // No PrinterOpen comes first, so the write opens the target itself. The second write continues
    // the same file, which ends up as "ab\r\n".
    EXPECT_EQ(1, PrinterWrite("a"));
    EXPECT_EQ(1, PrinterWrite("b\r\n"));
    // Closing before the file is read back makes the check independent of when the written bytes
    // are flushed.
    PrinterClose();
    unsetenv("ROCHADIX_PRINTER");
    std::ifstream file(path, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ("ab\r\n", written);
}

// "lp" hands every finished line to the lp command on its standard input, no shell between.
TEST_F(Headless, PrinterLpGetsEachFinishedLine) {
    std::string dir = testing::TempDir() + "fake-lp/";
    std::string spooled = dir + "spooled.txt";
    std::filesystem::create_directories(dir);
    std::remove(spooled.c_str());
    {
        // The inner scope closes the stream, so the script is complete on disk and no longer open
        // for writing when it is run.
        std::ofstream lp(dir + "lp");
        lp << "#!/bin/sh\n[ \"$1\" = -s ] || exit 1\ncat >> '" << spooled << "'\necho '|' >> '"
           << spooled << "'\n";
    }
    std::filesystem::permissions(dir + "lp", std::filesystem::perms::owner_all);
    std::string path = std::getenv("PATH");
    setenv("PATH", (dir + ":" + path).c_str(), 1);
    setenv("ROCHADIX_PRINTER", "lp", 1);
    EXPECT_EQ(1, PrinterWrite("1. e2-e4"));
    EXPECT_EQ(1, PrinterWrite("\te7-e5\r\n2. g1-f3\r\n3."));
    PrinterClose();
    unsetenv("ROCHADIX_PRINTER");
    setenv("PATH", path.c_str(), 1);
    std::ifstream file(spooled, std::ios::binary);
    std::string lines((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // "1. e2-e4" waits until the second write ends its line, and then goes out in one run. "2.
    // g1-f3" is the second run. "3." has no line end and is not handed over, not even by
    // PrinterClose.
    EXPECT_EQ("1. e2-e4\te7-e5\r\n|\n2. g1-f3\r\n|\n", lines);
}

TEST_F(Headless, SnapshotWritesAPngOfTheSurface) {
    SetFillColor(1);
    Bar(0, 0, 639, 479);
    std::string path = testing::TempDir() + "snapshot.png";
    std::remove(path.c_str());
    QueueScript("snapshot " + path + "\n");
    // The snapshot is a queue item, so the file is written at this poll and not when the script is
    // read.
    KeyPressed();
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // These eight bytes open any PNG file; the test checks the signature and not the picture.
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), std::string(signature, 8));
    EXPECT_EQ(0, SavePng("/nonexistent-directory/x.png"));
}

// Items and logs that name a FIFO (which would block for good), a directory or a device are
// refused by name, at the script's reading and again when they are carried out; nothing waits.
TEST_F(Headless, ItemsAndLogsOnAFifoOrADirectoryAreRefused) {
    const std::string dir = testing::TempDir() + "headless-targets-" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    for (const char* item : {"clipboardfile", "saveclipboard", "snapshot"}) {
        // Three items on three targets make nine refusals. Each must count as one bad line, name
        // its target and leave nothing in the queue.
        for (const std::string& target : {fifo, dir, std::string("/dev/null")}) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(1, QueueScript(std::string(item) + " " + target + "\n")) << item << target;
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_NE(std::string::npos, errors.find("line 1: ")) << errors;
            EXPECT_NE(std::string::npos, errors.find(target + " ")) << errors;
            EXPECT_TRUE(Script.empty()) << item << target;
        }
    }
    // A FIFO put in the file's place after the script was read.
    const std::string later = dir + "/later";
    // Nothing exists at this path yet, so both lines pass the check made at reading. The FIFO
    // created next can be noticed only when the items are carried out.
    QueueScript("clipboard x\nsaveclipboard " + later + "\nsnapshot " + later + "\n");
    ASSERT_EQ(0, mkfifo(later.c_str(), 0600));
    testing::internal::CaptureStderr();
    // One poll works through all three items, and the failed clipboard save does not keep the
    // snapshot from being tried.
    KeyPressed();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("clipboard " + later + " not written")) << errors;
    EXPECT_NE(std::string::npos, errors.find("snapshot " + later + " not written")) << errors;

    setenv("ROCHADIX_TONE_LOG", fifo.c_str(), 1);
    // EXPECT_EXIT runs the call in a child process, so its exit with code 1 leaves this process
    // alive for the tones below.
    EXPECT_EXIT(OpenScreen(), testing::ExitedWithCode(1), "tone log " + fifo + " is no regular");
    testing::internal::CaptureStderr();
    Sound(800);
    Delay(10);
    NoSound();
    Bell();
    unsetenv("ROCHADIX_TONE_LOG");
    errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("tone log " + fifo + " not written")) << errors;
    // The first and the last match being at one place means there is a single message, although
    // both a tone and a bell were to be logged.
    EXPECT_EQ(errors.find("not written"), errors.rfind("not written")) << errors;  // said once
    // The log in memory takes both entries even though the file could not be written.
    EXPECT_EQ(2u, ToneLog.size());
    std::filesystem::remove_all(dir);
}

TEST_F(Headless, DataPathPrefersTheCurrentDirectory) {
    std::string dir = testing::TempDir();
    std::ofstream(dir + "rochadix-data-test.bin") << "x";
    setenv("ROCHADIX_DATA", dir.c_str(), 1);
    // The current directory has no such file yet, so the name is found under ROCHADIX_DATA.
    EXPECT_EQ(dir + "rochadix-data-test.bin", DataPath("rochadix-data-test.bin"));
    std::ofstream("rochadix-data-test.bin") << "y";
    // The variable is still set and its file still exists, yet the file just made in the current
    // directory wins.
    EXPECT_EQ("rochadix-data-test.bin", DataPath("rochadix-data-test.bin"));
    std::remove("rochadix-data-test.bin");
    // A name found in neither place comes back unchanged, which leaves it to the caller's open to
    // fail.
    EXPECT_EQ("not-there.fbk", DataPath("not-there.fbk"));
}

}  // namespace

// The makebook tool itself: its files on failures, its exit codes, and a BEWERTE run killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "book/book_file.h"
#include "platform/files.h"
#include "tests/platform/scratch_directory.h"

namespace {

// makebook is built in tools/ beside the test binary.
std::string MakebookPath() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + "tools/makebook";
}

class Makebook : public ScratchDirectory {
   protected:
    // The exit code of a shell line run in the scratch directory, makebook as $MB.
    int Run(const std::string& line) const {
        const std::string command = "cd '" + dir_.string() + "' && MB='" + MakebookPath() +
                                    "' ROCHADIX_VIDEO=headless sh -c '" + line + "' 2>err.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const char* name) const {
        std::string bytes;
        platform::ReadWholeFile((dir_ / name).string(), bytes);
        return bytes;
    }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream((dir_ / name).string(), std::ios::binary) << bytes;
    }
};

const char Lines[] =
    "e2e4e7e5 9999\r\n"
    "e2e4c7c5g1f3 9999\r\n"
    "d2d4d7d5c2c4 9999\r\n"
    "d2d4g8f6 9999\r\n"
    "c2c4e7e5b1c3 9999\r\n"
    "g1f3d7d5g2g3 9999\r\n";

TEST_F(Makebook, FailuresExitNonZeroAndKeepTheOldFiles) {
    Write("lines.txt", Lines);
    ASSERT_EQ(0, Run("$MB lines.txt book.fbk"));
    const std::string book = Read("book.fbk");
    ASSERT_EQ(6u * book::BookRecordSize, book.size());
    Write("more.txt", std::string(Lines) + "e2e4e7e5g1f3b8c6 9999\r\n");
    EXPECT_NE(0, Run("trap \"\" XFSZ; ulimit -f 1; exec $MB more.txt book.fbk"));
    EXPECT_EQ(book, Read("book.fbk"));
    EXPECT_NE(0, Run("$MB -t book.fbk /dev/full"));
    EXPECT_NE(0, Run("$MB -t book.fbk > /dev/full"));
    EXPECT_NE(0, Run("$MB -e 2 -j 1"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("gesamt.fbk"));
    EXPECT_EQ(4, std::distance(std::filesystem::directory_iterator(dir_),
                               std::filesystem::directory_iterator()));
}

// A damaged line (a full disk's fragment) is refused with its number; the others make the book.
TEST_F(Makebook, DamagedLineIsRefusedAndTheOthersKept) {
    Write("lines.txt", "e2e4e7e5 9999\r\ne2e4c7 9999\r\nd2d4d7d5 12\r\n");
    EXPECT_EQ(1, Run("$MB lines.txt book.fbk"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("line 2: "));
    EXPECT_EQ(2u * book::BookRecordSize, Read("book.fbk").size());
}

// Killed at any moment, with one worker or several, by SIGKILL or by the signals that it
// catches, BEWERTE leaves every record whole: each either still waits or holds the score that
// a whole run gives it with its line in the text, and the text holds whole lines only.
TEST_F(Makebook, EvaluationKilledLosesNothing) {
    std::string lines;
    for (int i = 0; i < 4; ++i) {
        lines += Lines;
        lines += "b1c3b8c6g1f3g8f6 9999\r\n";
    }
    Write("lines.txt", lines);
    ASSERT_EQ(0, Run("$MB lines.txt gesamt.fbk && cp gesamt.fbk fresh.fbk")) << Read("err.txt");
    ASSERT_EQ(0, Run("$MB -e 5 -j 1 && cp gesamt.fbk whole.fbk && cp fresh.fbk gesamt.fbk"))
        << Read("err.txt");
    const std::string whole = Read("whole.fbk");
    const struct {
        const char* Workers;
        const char* Signal;
    } rows[] = {{"1", "KILL"}, {"3", "KILL"}, {"3", "TERM"}, {"2", "INT"}};
    for (const auto& row : rows) {
        for (const int ms : {5, 30, 60, 90, 120, 160, 200, 260}) {
            const std::string at =
                std::string(row.Workers) + " " + row.Signal + " " + std::to_string(ms);
            Run("cp fresh.fbk gesamt.fbk; rm -f gesamt.txt; $MB -e 5 -j " +
                std::string(row.Workers) + " & sleep 0." + std::to_string(1000 + ms).substr(1) +
                "; kill -" + row.Signal + " $!; wait");
            const std::string book = Read("gesamt.fbk");
            const std::string text = Read("gesamt.txt");
            ASSERT_EQ(whole.size(), book.size()) << at;
            for (std::size_t r = 0; r < book.size(); r += book::BookRecordSize) {
                book::BookRecord now, done;
                book::DecodeBookRecord(reinterpret_cast<const std::uint8_t*>(&book[r]), now);
                book::DecodeBookRecord(reinterpret_cast<const std::uint8_t*>(&whole[r]), done);
                EXPECT_EQ(done.LineText, now.LineText) << at;
                if (now.LineValue != book::NotEvaluated) {
                    EXPECT_EQ(done.LineValue, now.LineValue) << at << " record " << r;
                    std::string line = now.LineText + " " + std::to_string(now.LineValue);
                    std::transform(line.begin(), line.end(), line.begin(), ::tolower);
                    EXPECT_NE(std::string::npos, text.find(line + "\r\n")) << at << " " << line;
                }
            }
            EXPECT_TRUE(text.empty() || text.substr(text.size() - 2) == "\r\n") << at;
        }
    }
}

// A full disk ends the run with a message and exit code 1, with one worker or several, and
// gesamt.txt stays a text that makebook reads.
TEST_F(Makebook, EvaluationOnAFullDiskFailsAndKeepsTheTextReadable) {
    Write("lines.txt", Lines);
    ASSERT_EQ(0, Run("$MB lines.txt fresh.fbk")) << Read("err.txt");
    std::string old;  // earlier runs, leaving 45 bytes of the 9 blocks: the level line and a result
    for (int k = 0; k < 351; ++k) {
        old += "e2e4e7e5 12\r\n";
    }
    for (const char* workers : {"1", "2"}) {
        Write("gesamt.txt", old);
        EXPECT_EQ(1, Run("cp fresh.fbk gesamt.fbk; trap \"\" XFSZ; ulimit -f 9; exec $MB -e 2 -j " +
                         std::string(workers)))
            << workers;
        EXPECT_NE(std::string::npos, Read("err.txt").find("gesamt.txt nicht geschrieben"))
            << workers << Read("err.txt");
        const std::string text = Read("gesamt.txt");
        EXPECT_GT(text.size(), old.size()) << workers;
        EXPECT_EQ(0, Run("$MB gesamt.txt check.fbk")) << workers << Read("err.txt");
    }
}

}  // namespace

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
#include "book/book_text.h"
#include "platform/files.h"
#include "tests/platform/built_program.h"
#include "tests/platform/scratch_directory.h"

namespace {

std::string MakebookPath() {
    return BuiltProgram("tools/makebook");
}

class Makebook : public ScratchDirectory {
   protected:
    // The exit code of a shell line run in the scratch directory, makebook as $MB.
    int Run(const std::string& line) const {
        return RunHere("MB='" + MakebookPath() + "' ROCHADIX_VIDEO=headless sh -c '" + line +
                       "' 2>err.txt");
    }
    std::string Listing() const {
        std::string names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            names.append(" ").append(entry.path().filename().string());
        }
        return names;
    }
    bool Exists(const char* name) const {
        return std::filesystem::exists(dir_ / name);
    }
    // The shard book as fresh.fbk and gesamt.fbk.
    void WriteShardBook() const;
};

const char Lines[] =
    "e2e4e7e5 9999\r\n"
    "e2e4c7c5g1f3 9999\r\n"
    "d2d4d7d5c2c4 9999\r\n"
    "d2d4g8f6 9999\r\n"
    "c2c4e7e5b1c3 9999\r\n"
    "g1f3d7d5g2g3 9999\r\n";

// Eleven records wait: two cannot be played (record 3 at its first, record 8 at its third
// half-move), record 2 is evaluated already, and several leave black to move. Dealt out to
// three shards: 1, 5, 8, 11 / 3, 6, 9, 12 / 4, 7, 10.
const std::vector<book::BookRecord> ShardBook = {{"E2E4E7E5G1F3B8C6F1B5A7A6", 9999},
                                                 {"D2D4", 12},
                                                 {"E2E5", 9999},
                                                 {"C2C4E7E5B1C3", 9999},
                                                 {"G1F3D7D5G2G3", 9999},
                                                 {"E2E4C7C5G1F3D7D6D2D4", 9999},
                                                 {"D2D4G8F6C2C4E7E6", 9999},
                                                 {"H2H4A7A6H4H6", 9999},
                                                 {"B1C3B8C6G1F3G8F6", 9999},
                                                 {"E2E4E7E6D2D4D7D5", 9999},
                                                 {"C2C4", 9999},
                                                 {"G2G3D7D5F1G2", 9999}};

void Makebook::WriteShardBook() const {
    ASSERT_EQ(1, book::WriteBookFile((dir_ / "fresh.fbk").string(), ShardBook));
    ASSERT_EQ(1, book::WriteBookFile((dir_ / "gesamt.fbk").string(), ShardBook));
}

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

// Three shards, run apart with different worker counts and one of them killed midway and run
// again, merge into the files of one serial run; a merge run again stores what a second serial
// run stores (the refused records' error blocks once more).
TEST_F(Makebook, ShardsMergeIntoTheFilesOfTheSerialRun) {
    WriteShardBook();
    Write("old.txt", "e2e4e7e5 12\r\n");
    ASSERT_EQ(0,
              Run("cp old.txt gesamt.txt && $MB -e 5 -j 1 && mv gesamt.fbk serial.fbk && "
                  "mv gesamt.txt serial.txt && cp fresh.fbk gesamt.fbk && cp old.txt gesamt.txt"))
        << Read("err.txt");
    // Killed once its worker runs, that is midway through its records.
    EXPECT_EQ(1, Run("$MB -e 5 --shard 2/3 -j 1 -o s2.res & until ! kill -0 $! || "
                     "grep -qs \"^PPid:.$!\\$\" /proc/[0-9]*/status; do sleep 0.01; done; "
                     "kill -TERM $!; wait $!"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("interrupted: no result written to s2.res"));
    EXPECT_EQ(7, std::distance(std::filesystem::directory_iterator(dir_),
                               std::filesystem::directory_iterator()))
        << "an interrupted shard leaves no file" << Listing();
    ASSERT_EQ(0, Run("$MB -e 5 --shard 2/3 -j 3 -o s2.res && $MB -e 5 --shard 1/3 -j 2 -o s1.res "
                     "&& $MB -e 5 --shard 3/3 -j 1 -o s3.res"))
        << Read("err.txt");
    EXPECT_TRUE(Read("fresh.fbk") == Read("gesamt.fbk"));
    EXPECT_EQ(Read("old.txt"), Read("gesamt.txt"));
    ASSERT_EQ(0, Run("$MB --merge s3.res s1.res s2.res")) << Read("err.txt");
    EXPECT_TRUE(Read("serial.fbk") == Read("gesamt.fbk"));
    EXPECT_EQ(Read("serial.txt"), Read("gesamt.txt"));

    ASSERT_EQ(0, Run("$MB --merge s1.res s2.res s3.res && mv gesamt.fbk merged.fbk && "
                     "mv gesamt.txt merged.txt && cp serial.fbk gesamt.fbk && "
                     "cp serial.txt gesamt.txt && $MB -e 5 -j 1"))
        << Read("err.txt");
    EXPECT_TRUE(Read("gesamt.fbk") == Read("merged.fbk"));
    EXPECT_EQ(Read("gesamt.txt"), Read("merged.txt"));
}

// A merge stopped by a full disk says so and ends with exit code 1 like the serial run; run
// again, it stores the rest, and both files end as the serial run's under the same disk.
TEST_F(Makebook, AMergeCutShortByAFullDiskIsTakenUpAgain) {
    WriteShardBook();
    std::string old;  // 45 bytes of the 9 blocks left: the level line and about two results
    for (int k = 0; k < 351; ++k) {
        old += "e2e4e7e5 12\r\n";
    }
    Write("old.txt", old);
    const std::string full = "cp old.txt gesamt.txt; (trap \"\" XFSZ; ulimit -f 9; exec $MB ";
    ASSERT_EQ(0, Run(full + "-e 2 -j 1); [ $? = 1 ] && $MB -e 2 -j 1")) << Read("err.txt");
    const std::string serialBook = Read("gesamt.fbk");
    const std::string serialText = Read("gesamt.txt");
    ASSERT_EQ(0, Run("cp fresh.fbk gesamt.fbk; for k in 1 2 3; do "
                     "$MB -e 2 --shard $k/3 -j 2 -o s$k.res || exit 1; done"))
        << Read("err.txt");
    EXPECT_EQ(1, Run(full + "--merge s1.res s2.res s3.res)"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("gesamt.txt nicht geschrieben"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("run the merge again"));
    EXPECT_EQ(0, Run("$MB --merge s1.res s2.res s3.res")) << Read("err.txt");
    EXPECT_TRUE(serialBook == Read("gesamt.fbk"));
    EXPECT_EQ(serialText, Read("gesamt.txt"));
}

// A set that is not whole, or holds a shard of another book, depth or split, is refused with
// the shard named, and nothing is written.
TEST_F(Makebook, MergeRefusesAnIncompleteOrForeignSetByName) {
    WriteShardBook();
    ASSERT_EQ(1, book::WriteBookFile((dir_ / "other.fbk").string(),
                                     {ShardBook.begin(), ShardBook.end() - 1}));
    ASSERT_EQ(0, Run("for k in 1 2 3; do $MB -e 2 --shard $k/3 -o s$k.res || exit 1; done; "
                     "cp s2.res twice.res; head -n 8 s2.res >cut.res; "
                     "$MB -e 3 --shard 2/3 -o deeper.res && $MB -e 2 --shard 1/2 -o half.res && "
                     "cp other.fbk gesamt.fbk && $MB -e 2 --shard 2/3 -o other.res && "
                     "cp fresh.fbk gesamt.fbk && sed \"s/^shard 2/shard 3/\" s2.res >moved.res"))
        << Read("err.txt");
    const struct {
        const char* Shards;
        const char* Said;
    } rows[] = {
        {"s1.res s3.res", "shard 2/3 missing"},
        {"s3.res s2.res s1.res twice.res", "shard 2/3 twice: s2.res and twice.res"},
        {"s1.res other.res s3.res", "other.res: a shard of another book than gesamt.fbk"},
        {"s1.res deeper.res s3.res", "deeper.res: depth 3, shard 2/3"},
        {"s1.res s2.res half.res s3.res", "half.res: depth 2, shard 1/2"},
        {"s1.res cut.res s3.res", "cut.res: not 4 whole result lines"},
        {"s1.res moved.res s2.res", "moved.res: not the records of shard 3/3"},
        {"s1.res s2.res gone.res", "cannot read gone.res"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(1, Run("$MB --merge " + std::string(row.Shards))) << row.Shards;
        EXPECT_NE(std::string::npos, Read("err.txt").find(row.Said))
            << row.Shards << ": " << Read("err.txt");
        EXPECT_TRUE(Read("fresh.fbk") == Read("gesamt.fbk")) << row.Shards;
        EXPECT_FALSE(Exists("gesamt.txt")) << row.Shards;
    }
}

// A value that a host got wrong is found by evaluating the shard's records again here.
TEST_F(Makebook, VerifyFindsAWrongValue) {
    WriteShardBook();
    ASSERT_EQ(0, Run("$MB -e 3 --shard 2/3 -j 2 -o s2.res")) << Read("err.txt");
    ASSERT_EQ(0, Run("$MB --verify s2.res --sample 9 >out.txt")) << Read("err.txt");
    EXPECT_EQ("s2.res: 4 of 4 records evaluated again, all agree\n", Read("out.txt"));

    std::istringstream lines(Read("s2.res"));
    std::string tampered;
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        if (n == 7) {  // record 9: "9 VALUE 0 b1c3b8c6g1f3g8f6 VALUE"
            std::istringstream words(line);
            std::string number, value, refused, moves;
            words >> number >> value >> refused >> moves;
            const std::string wrong = std::to_string(std::stoi(value) + 1);
            line = number + " " + wrong + " " + refused + " " + moves + " " + wrong;
        }
        tampered += line + "\n";
    }
    Write("s2.res", tampered);
    EXPECT_EQ(1, Run("$MB --verify s2.res --sample 4 -j 2"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("s2.res: record 9 says")) << Read("err.txt");
    EXPECT_EQ(std::string::npos, Read("err.txt").find("record 6")) << Read("err.txt");
    EXPECT_TRUE(Read("fresh.fbk") == Read("gesamt.fbk"));

    ASSERT_EQ(0, Run("$MB -e 3 --shard 1/3 -o s1.res && head -c 2580 fresh.fbk >gesamt.fbk"));
    EXPECT_EQ(1, Run("$MB --verify s1.res --sample 1"));
    EXPECT_NE(std::string::npos, Read("err.txt").find("s1.res: a shard of another book"));
}

}  // namespace

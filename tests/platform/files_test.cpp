/*
 * Checks the file helpers against real files in a scratch directory: which kinds of path they
 * refuse to open, and what remains on disk when a write fails. A failure shows as a null pointer
 * or 0, and for opening also in the global LastFileFault, which is therefore compared straight
 * after each call.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/platform/full_disk.h"
#include "tests/platform/scratch_directory.h"

namespace {

class UserFiles : public ScratchDirectory {
   protected:
    std::string Path(const char* name) const {
        return (dir_ / name).string();
    }
};

// A FIFO or a directory is refused at once with its fault; nothing waits for a reader.
TEST_F(UserFiles, OnlyRegularFilesAreOpened) {
    ASSERT_EQ(0, mkfifo(Path("fifo").c_str(), 0600));
    std::filesystem::create_directory(Path("dir"));
    const struct {
        const char* Name;
        const char* Mode;
        platform::FileFault Fault;
    } cases[] = {
        {"fifo", "rb", platform::FileFault::NotRegular},
        {"fifo", "ab", platform::FileFault::NotRegular},
        {"fifo", "r+b", platform::FileFault::NotRegular},
        {"dir", "rb", platform::FileFault::Directory},
        {"dir", "ab", platform::FileFault::Directory},
        {"missing", "rb", platform::FileFault::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nullptr, platform::OpenUserFile(Path(c.Name), c.Mode)) << c.Name << c.Mode;
        EXPECT_EQ(c.Fault, platform::LastFileFault) << c.Name << " " << c.Mode;
    }
    // The append and whole-file helpers must refuse the FIFO as well; an ordinary blocking open of
    // it for reading would wait for a writer.
    EXPECT_EQ(0, platform::AppendToFile(Path("fifo"), "x"));
    std::string bytes;
    EXPECT_EQ(0, platform::ReadWholeFile(Path("fifo"), bytes));
    // Append mode creates a missing file, whereas reading one is reported as Missing above.
    std::FILE* made = platform::OpenUserFile(Path("new"), "ab");
    ASSERT_NE(nullptr, made);
    std::fclose(made);
}

// On a full disk an append leaves the file at its old length, and a replaced file stays the
// old one; nothing half-written is left behind.
TEST_F(UserFiles, FailedWritesLeaveTheOldFile) {
    ASSERT_EQ(1, platform::AppendToFile(Path("text"), "e2e4 9999\r\n"));
    ASSERT_EQ(1, platform::ReplaceFile(Path("book"), std::string(516, 'b')));
    {
        // Both writes exceed the 600 given here, while the 11 and 516 bytes already stored do not.
        // The block ends the object's lifetime before the files are read back.
        FullDisk full(600);
        EXPECT_EQ(0, platform::AppendToFile(Path("text"), std::string(1000, 'x')));
        EXPECT_EQ(0, platform::ReplaceFile(Path("book"), std::string(1032, 'n')));
    }
    std::string text;
    ASSERT_EQ(1, platform::ReadWholeFile(Path("text"), text));
    EXPECT_EQ("e2e4 9999\r\n", text);
    std::string book;
    ASSERT_EQ(1, platform::ReadWholeFile(Path("book"), book));
    EXPECT_EQ(std::string(516, 'b'), book);
    // Just text and book: a temporary file left by the failed replacement would make it 3.
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(dir_),
                               std::filesystem::directory_iterator()));
    EXPECT_EQ(0, platform::ReplaceFile("/dev/full", "x"));
}

}  // namespace

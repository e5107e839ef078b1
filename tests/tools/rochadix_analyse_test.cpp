// The rochadix-analyse tool: the same bytes with any number of workers, the graph, its refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "tests/platform/built_program.h"
#include "tests/platform/scratch_directory.h"

namespace {

std::string ToolPath() {
    return BuiltProgram("tools/rochadix-analyse");
}

class RochadixAnalyse : public ScratchDirectory {
   protected:
    // The tool's path is quoted but the arguments are not, so the shell splits them into words.
    // Each call overwrites out.txt and err.txt, so read them before the next run.
    int Run(const std::string& arguments) const {
        std::string command = "'";  // built in steps: GCC 12 misreads the one-line sum
        command += ToolPath() + "' " + arguments + " >out.txt 2>err.txt";
        return RunHere(command);
    }
};

// The second game starts with black from a set-up position; the third cannot be played.
const char Games[] =
    "[Event \"a\"]\n[White \"Anna\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 2. Nf3 Qg5 3. Nxg5 Nc6 *\n\n"
    "[Event \"b\"]\n[FEN \"6k1/p4ppp/8/8/8/8/5PPP/1R4K1 b - - 0 30\"]\n[SetUp \"1\"]\n\n"
    "30... a6 31. Rb8# 1-0\n\n"
    "[Event \"c\"]\n\n1. e4 Ke7 2. Ke3 *\n";

TEST_F(RochadixAnalyse, AnyNumberOfWorkersWritesTheSameBytes) {
    Write("games.pgn", Games);
    // Exit code 1 comes from the third game alone, where 1... Ke7 runs into black's own pawn; the
    // other two are still analysed and written.
    EXPECT_EQ(1, Run("games.pgn --movetime 300 -j 1 -o one.pgn --graph one.png"));
    EXPECT_EQ(1, Run("games.pgn --movetime 300 -j 4 -o four.pgn --graph four.png"));
    const std::string one = Read("one.pgn");
    EXPECT_EQ(one, Read("four.pgn"));
    EXPECT_EQ(Read("one-1.png"), Read("four-1.png"));
    EXPECT_NE(std::string::npos, one.find("[White \"Anna\"]")) << one;
    EXPECT_NE(std::string::npos, one.find("2... Qg5 $4 {[%emt 0:00:00]}")) << one;
    // After 30... a6 white mates at once with Rb8, hence a mate in one before move 31.
    EXPECT_NE(std::string::npos, one.find("{[%eval #1]} 31. Rb8#")) << one;
    // A game that cannot be played is passed through with its moves unannotated.
    EXPECT_NE(std::string::npos, one.find("[Event \"c\"]\n\n1. e4 Ke7 2. Ke3 *\n")) << one;
    // This is the message of the four-worker run, the last to write err.txt.
    EXPECT_NE(std::string::npos, Read("err.txt").find("game 3 not analysed"));
    // Graphs carry the game's number before the extension, and the unplayable game 3 gets none.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "one-2.png"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "one-3.png"));
}

TEST_F(RochadixAnalyse, OneGameByNumberAndRefusedArguments) {
    Write("games.pgn", Games);
    // Choosing game 2 leaves the unplayable game 3 out, so the exit code is 0.
    ASSERT_EQ(0, Run("games.pgn 2 --depth 3 -j 3"));
    const std::string out = Read("out.txt");
    EXPECT_EQ(std::string::npos, out.find("[Event \"a\"]")) << out;
    EXPECT_NE(std::string::npos, out.find("[Event \"b\"]")) << out;
    // Malformed command lines give 2, including game number 0, since games count from 1.
    for (const char* bad : {"", "games.pgn --depth 0", "games.pgn -j", "games.pgn 0",
                            "games.pgn 1 2", "games.pgn --movetime x", "--depth 3"}) {
        EXPECT_EQ(2, Run(bad)) << bad;
    }
    EXPECT_EQ(1, Run("missing.pgn"));
    // Well formed, but the file holds only three games, so this fails with 1 rather than 2.
    EXPECT_EQ(1, Run("games.pgn 9"));
}

}  // namespace

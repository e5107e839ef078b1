// The program ended by a signal from outside (the terminal closed, a log-out, a shutdown, Ctrl+C
// after the title) keeps the game in progress and ends as after "EN".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/files.h"
#include "tests/platform/built_program.h"
#include "tests/platform/scratch_directory.h"

namespace {

std::string ProgramPath() {
    return BuiltProgram("rochadix");
}

// Black to move: the user plays e7-e5 and the computer thinks for white until a key that
// comes only after some ten thousand virtual seconds.
constexpr char BlackToMove[] = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
constexpr char Script[] =
    "key enter\n"
    "type buchaus\\r\n"
    "type as\\r\n"
    "type e7e5\\r\n"
    "thinkkey 1000000 \\s\n";

class Termination : public ScratchDirectory {
   protected:
    // Starts the program on the script and returns its process once its move has sounded.
    pid_t StartThinking() const {
        std::ofstream(dir_ / "script.txt") << Script;
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("ROCHADIX_VIDEO", "headless", 1);
            setenv("ROCHADIX_INPUT", (dir_ / "script.txt").c_str(), 1);
            setenv("ROCHADIX_GAMES", (dir_ / "games.pgn").c_str(), 1);
            setenv("ROCHADIX_TONE_LOG", (dir_ / "tones.txt").c_str(), 1);
            const std::string program = ProgramPath();
            execl(program.c_str(), program.c_str(), BlackToMove, static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto sounded = [this] {
            std::error_code error;
            const auto size = std::filesystem::file_size(dir_ / "tones.txt", error);
            return !error && size > 0;
        };
        for (int k = 0; k < 1000 && !sounded(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return pid;
    }

    // The wait status once the program has ended, killing it after ten seconds.
    static int Ended(pid_t pid) {
        int status = 0;
        for (int k = 0; k < 1000; ++k) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
};

TEST_F(Termination, ASignalKeepsTheGameInProgress) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        std::filesystem::remove(dir_ / "games.pgn");
        std::filesystem::remove(dir_ / "tones.txt");
        const pid_t pid = StartThinking();
        ASSERT_GT(pid, 0);
        kill(pid, signal);
        const int status = Ended(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << signal << " " << status;
        std::string games;
        platform::ReadWholeFile((dir_ / "games.pgn").string(), games);
        EXPECT_NE(std::string::npos, games.find(std::string("[FEN \"") + BlackToMove))
            << signal << games;
        EXPECT_NE(std::string::npos, games.find("1... e5 ")) << signal << games;
    }
}

}  // namespace

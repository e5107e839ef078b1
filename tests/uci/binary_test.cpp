// The rochadix-uci executable itself, fed on standard input through a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// rochadix-uci is built next to the test binary.
std::string UciPath() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return "./rochadix-uci";
    }
    const std::string path(self, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + "rochadix-uci";
}

struct UciRun {
    std::string Output;
    bool Ended = false;  // the program ended by itself within the time
};

// A hang fails the test instead of holding up the suite: the program is killed after this.
constexpr auto RunLimit = std::chrono::seconds(10);

// Writes what the pipe takes now; the rest of the input stays in pending.
void WriteSome(int fd, std::string& pending) {
    const ssize_t n = write(fd, pending.data(), pending.size());
    if (n > 0) {
        pending.erase(0, static_cast<std::size_t>(n));
    }
}

// Runs rochadix-uci with the input on a pipe; closeInput false keeps the pipe open, so that
// the program sees no end of input and must act on the lines alone.
UciRun RunUci(const std::string& input, bool closeInput = true) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        return {};
    }
    const std::string path = UciPath();
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    signal(SIGPIPE, SIG_IGN);
    UciRun run;
    std::string pending = input;
    int inFd = in[1];
    const auto deadline = std::chrono::steady_clock::now() + RunLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (inFd >= 0 && pending.empty() && closeInput) {
            close(inFd);
            inFd = -1;
        }
        pollfd fds[2] = {{out[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        const int waiting = inFd >= 0 && !pending.empty() ? 2 : 1;
        if (poll(fds, waiting, 100) < 0) {
            break;
        }
        if (waiting == 2 && (fds[1].revents & POLLOUT) != 0) {
            WriteSome(inFd, pending);
        }
        if ((fds[0].revents & (POLLIN | POLLHUP)) != 0) {
            char buffer[4096];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                run.Ended = true;
                break;
            }
            run.Output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (!run.Ended) {
        kill(child, SIGKILL);
    }
    waitpid(child, nullptr, 0);
    if (inFd >= 0) {
        close(inFd);
    }
    close(out[0]);
    return run;
}

std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);) {
        lines.push_back(l);
    }
    return lines;
}

std::vector<std::string> BestMoves(const std::string& output) {
    std::vector<std::string> moves;
    for (const std::string& line : Lines(output)) {
        if (line.rfind("bestmove ", 0) == 0) {
            moves.push_back(line.substr(9, 4));
        }
    }
    return moves;
}

TEST(UciBinary, AnswersOnStandardOutputUntilQuit) {
    const std::string output =
        RunUci(
            "uci\nisready\nposition startpos\ngo perft 4\n"
            "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n"
            "go perft 3\nbogus\nquit\nisready\n")
            .Output;
    EXPECT_EQ(0u, output.find("id name Rochadix\n"));
    EXPECT_NE(std::string::npos, output.find("uciok\nreadyok\n"));
    EXPECT_NE(std::string::npos, output.find("e2e4: 13160\n"));
    EXPECT_NE(std::string::npos, output.find("Nodes searched: 197281\n"));
    EXPECT_NE(std::string::npos, output.find("e1g1: 2059\n"));
    EXPECT_NE(std::string::npos, output.find("Nodes searched: 97862\n"));
    EXPECT_NE(std::string::npos, output.find("info string error: unknown command 'bogus'\n"));
    EXPECT_EQ(output.find("readyok"), output.rfind("readyok")) << "nothing after quit";
}

TEST(UciBinary, EndOfInputEndsTheProgram) {
    EXPECT_EQ("readyok\n", RunUci("isready").Output);
    EXPECT_NE(std::string::npos, RunUci("go perft 4").Output.find("Nodes searched: 197281\n"));
}

// A long perft still listens: isready is answered and stop ends it.
TEST(UciBinary, PerftIsStoppable) {
    const std::string output = RunUci("go perft 7\nisready\nstop\ngo perft 1\n").Output;
    EXPECT_EQ(0u, output.find("readyok\ninfo string perft stopped\n")) << output;
    EXPECT_NE(std::string::npos, output.find("Nodes searched: 20\n"));
}

// A script ends with quit (or its input ends) while the engine is busy: a perft and every
// search with a limit of its own finish first, and so do the lines behind them; the input
// stays open where the program has to end on the lines alone.
TEST(UciBinary, ScriptsEndAfterTheWork) {
    const struct {
        const char* Input;
        bool CloseInput;
        const char* Expected;  // in the output, in this order
        int BestMoves;
    } cases[] = {
        {"position startpos\ngo perft 4\nquit\n", false, "Nodes searched: 197281\n", 0},
        {"position startpos\ngo perft 4\nposition startpos moves h2h4\ngo perft 3\nquit\n", false,
         "Nodes searched: 197281\n", 0},
        {"position startpos\ngo perft 4\ngo depth 3\nquit\n", false, "Nodes searched: 197281\n", 1},
        {"setoption name OwnBook value false\nposition startpos moves e2e4\ngo depth 4\ngo depth "
         "3\n",
         true, "info depth 4 ", 2},
        {"setoption name OwnBook value false\ngo depth 3\ngo infinite\n", true, "info depth 3 ", 2},
        {"position startpos\ngo perft 3\ngo infinite\nquit\n", false, "Nodes searched: 8902\n", 1},
    };
    for (const auto& c : cases) {
        const UciRun run = RunUci(c.Input, c.CloseInput);
        EXPECT_TRUE(run.Ended) << c.Input;
        EXPECT_NE(std::string::npos, run.Output.find(c.Expected)) << c.Input << run.Output;
        EXPECT_EQ(std::string::npos, run.Output.find("perft stopped")) << c.Input;
        EXPECT_EQ(c.BestMoves, static_cast<int>(BestMoves(run.Output).size())) << c.Input;
    }
    const std::string last = RunUci(
                                 "position startpos\ngo perft 4\nposition startpos moves "
                                 "h2h4\ngo perft 3\nquit\nisready\n",
                                 false)
                                 .Output;
    EXPECT_NE(std::string::npos, last.find("Nodes searched: 9329\n")) << last;
    EXPECT_EQ(std::string::npos, last.find("readyok"));
}

// A go that waits behind a search does not hold up isready, stop and quit; the input stays
// open, so nothing here comes from its end.
TEST(UciBinary, ControlLinesAreTakenWhateverWaits) {
    const std::string noBook = "setoption name OwnBook value false\n";
    const UciRun ready = RunUci(noBook + "go infinite\ngo depth 1\nisready\nquit\n", false);
    EXPECT_TRUE(ready.Ended);
    EXPECT_NE(std::string::npos, ready.Output.find("readyok\n"));
    EXPECT_EQ(1u, BestMoves(ready.Output).size()) << ready.Output;
    const UciRun stopped = RunUci(noBook + "go infinite\ngo depth 2\nstop\nisready\nquit\n", false);
    EXPECT_TRUE(stopped.Ended);
    EXPECT_EQ(2u, BestMoves(stopped.Output).size()) << stopped.Output;
    EXPECT_NE(std::string::npos, stopped.Output.find("info depth 2 ")) << stopped.Output;
}

// The position of a go is the one of the last position line, for every go after it.
TEST(UciBinary, GoLeavesThePositionAsItWas) {
    const std::string output =
        RunUci("position startpos moves e2e4\ngo depth 2\ngo depth 2\nd\n").Output;
    EXPECT_NE(std::string::npos,
              output.find("Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"))
        << output;
    const std::vector<std::string> moves = BestMoves(output);
    ASSERT_EQ(2u, moves.size());
    for (const std::string& move : moves) {
        EXPECT_TRUE(move[1] == '7' || move[1] == '8') << move << " is no move of black's";
    }
}

// A line past the bound is read to its end and refused; the lines after it are answered.
TEST(UciBinary, OverlongLineIsRefused) {
    const std::string output =
        RunUci("position startpos moves" + std::string(3 << 20, ' ') + "e2e4\nisready\n").Output;
    EXPECT_EQ("info string error: line longer than 1048576 bytes ignored\nreadyok\n", output);
}

}  // namespace

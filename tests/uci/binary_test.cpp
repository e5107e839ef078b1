// The rochadix-uci executable itself, fed on standard input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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

// Runs rochadix-uci with the given input; its standard output.
std::string RunUci(const std::string& input) {
    char path[] = "/tmp/rochadix_uci_input_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        return {};
    }
    const bool written =
        write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
    close(fd);
    std::string command = UciPath();
    command += " < ";
    command += path;
    std::FILE* pipe = written ? popen(command.c_str(), "r") : nullptr;
    if (pipe == nullptr) {
        unlink(path);
        return {};
    }
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    pclose(pipe);
    unlink(path);
    return output;
}

TEST(UciBinary, AnswersOnStandardOutputUntilQuit) {
    const std::string output = RunUci(
        "uci\nisready\nposition startpos\ngo perft 4\n"
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\n"
        "go perft 3\nbogus\nquit\nisready\n");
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
    EXPECT_EQ("readyok\n", RunUci("isready"));
    EXPECT_NE(std::string::npos, RunUci("go perft 4").find("Nodes searched: 197281\n"));
}

// A long perft still listens: isready is answered and stop ends it.
TEST(UciBinary, PerftIsStoppable) {
    const std::string output = RunUci("go perft 7\nisready\nstop\ngo perft 1\n");
    EXPECT_EQ(0u, output.find("readyok\ninfo string perft stopped\n")) << output;
    EXPECT_NE(std::string::npos, output.find("Nodes searched: 20\n"));
}

// A line past the bound is read to its end and refused; the lines after it are answered.
TEST(UciBinary, OverlongLineIsRefused) {
    const std::string output =
        RunUci("position startpos moves" + std::string(3 << 20, ' ') + "e2e4\nisready\n");
    EXPECT_EQ("info string error: line longer than 1048576 bytes ignored\nreadyok\n", output);
}

}  // namespace

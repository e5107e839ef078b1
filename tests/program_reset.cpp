// Every test starts from the program's state as at start-up, on a fresh headless machine,
// whatever ran before it: the suite passes in any order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "shell/startup.h"

namespace {

// Games a test plays go to a scratch file, never into the build directory.
std::string ScratchGames() {
    return ::testing::TempDir() + "rochadix-test-games-" + std::to_string(getpid()) + ".pgn";
}

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        setenv("ROCHADIX_GAMES", ScratchGames().c_str(), 1);
        platform::UseHeadless();
        platform::HeadlessReset();
        shell::ResetProgram();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::remove(ScratchGames().c_str());
    }
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();

}  // namespace

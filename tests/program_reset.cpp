// Every test starts from the program's state as at start-up, on a fresh headless machine,
// whatever ran before it: the suite passes in any order.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "shell/startup.h"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::UseHeadless();
        platform::HeadlessReset();
        shell::ResetProgram();
    }
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();

}  // namespace

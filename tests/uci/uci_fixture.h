// Drives the UCI front-end in-process: one line in, the reply lines out.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "uci/listen.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace uci_test {

// No input arrives while the engine is busy.
inline bool NoLine(std::string&) {
    return false;
}

class UciTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ConsoleReader = uci::ReadLineDuringSearch;
        uci::ReadLineDuringSearch = NoLine;
        uci::RegisterCommands();
        uci::ReplyStream = &Output;
        uci::QuitSeen = false;
        uci::StartGame();
    }
    void TearDown() override {
        uci::ReplyStream = &std::cout;
        uci::ReadLineDuringSearch = ConsoleReader;
    }

    std::vector<std::string> Send(const std::string& line) {
        Output.str("");
        uci::HandleLine(line);
        std::vector<std::string> lines;
        std::istringstream in(Output.str());
        for (std::string l; std::getline(in, l);) {
            lines.push_back(l);
        }
        return lines;
    }

    std::string Fen() {
        const std::vector<std::string> lines = Send("d");
        return lines.empty() ? "" : lines.back();
    }

    std::ostringstream Output;
    bool (*ConsoleReader)(std::string& line) = nullptr;
};

}  // namespace uci_test

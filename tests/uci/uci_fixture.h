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
inline uci::InputState NoLine(std::string&, bool) {
    return uci::InputState::Waiting;
}

class UciTest : public ::testing::Test {
   protected:
    void SetUp() override {
        // Saved before the next line overwrites it, so that TearDown can restore it.
        ConsoleReader = uci::ReadLineDuringSearch;
        uci::ReadLineDuringSearch = NoLine;
        uci::ResetUci();
        uci::RegisterCommands();
        uci::ReplyStream = &Output;
    }
    void TearDown() override {
        // Output is destroyed with the fixture, so the global pointer must leave it here.
        uci::ReplyStream = &std::cout;
        uci::ReadLineDuringSearch = ConsoleReader;
    }

    std::vector<std::string> Send(const std::string& line) {
        // Emptied first, so the result holds this line's replies alone; a command without a reply
        // gives an empty vector.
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
        // The FEN is the last line of "d" and keeps its "Fen: " prefix. After a refused position
        // the one line returned is the error.
        const std::vector<std::string> lines = Send("d");
        return lines.empty() ? "" : lines.back();
    }

    std::ostringstream Output;
    uci::InputState (*ConsoleReader)(std::string& line, bool block) = nullptr;
};

}  // namespace uci_test

// A fresh directory for each test under the temporary directory, named after the test and the
// process (test runs of other checkouts on the same machine use the same names), removed after
// it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

class ScratchDirectory : public ::testing::Test {
   protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("rochadix_") + info->test_suite_name() + "_" + info->name() + "_" +
                std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

    void TearDown() override {
        std::filesystem::remove_all(dir_);
    }

    // The exit code of a shell command run in the directory; -1 when it did not exit.
    int RunHere(const std::string& command) const {
        const int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const char* name) const {
        std::string bytes;
        platform::ReadWholeFile((dir_ / name).string(), bytes);
        return bytes;
    }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream((dir_ / name).string(), std::ios::binary) << bytes;
    }

    std::filesystem::path dir_;
};

// Where the programs built beside the test binary stand, for tests that run them.
#pragma once

#include <unistd.h>

#include <string>

// RELATIVE (e.g. "tools/makebook") in the test binary's own directory.
inline std::string BuiltProgram(const std::string& relative) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + relative;
}

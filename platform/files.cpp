#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/console.h"

namespace platform {

namespace {

// Every byte, across short writes and interrupted calls; false on the first real failure.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int AppendToFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return 0;
    }
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    // A device or pipe cannot be synced (EINVAL) and has nothing to lose by it.
    const bool written = WriteAll(fd, bytes) && (::fsync(fd) == 0 || errno == EINVAL);
    if (!written && sized) {
        // A part of the game would spoil the file for every reader: cut it off again.
        if (::ftruncate(fd, before.st_size) != 0) {
            ::close(fd);
            return 0;
        }
    }
    const bool closed = ::close(fd) == 0;
    return written && closed ? 1 : 0;
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return 0;
    }
    bytes = text.str();
    return 1;
}

std::string DateText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

void ErrorWriteLine(const std::string& text) {
    std::cerr << Cp437ToUtf8(text) << std::endl;
}

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace platform

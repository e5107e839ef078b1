/*
 * Opens, appends to, cuts, replaces and reads the user's files through POSIX descriptors, so that
 * a failed write is noticed. OpenUserFile, AppendToFile and CutFile open through OpenRegular, and
 * ReadWholeFile through OpenUserFile; ReplaceFile opens its own descriptors. Only OpenRegular and
 * OpenUserFile set LastFileFault, so read it right after the call it belongs to.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/console.h"

namespace platform {

namespace {

// Every byte, across short writes and interrupted calls; false on the first real failure.
bool WriteAll(int fd, const std::string& bytes) {
    // A write of 10 bytes may take only 4: the next turn then writes 6 from offset 4. Empty text
    // succeeds without a write.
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

int OpenFlags(const std::string& mode) {
    if (mode[0] == 'r') {
        return mode.find('+') != std::string::npos ? O_RDWR : O_RDONLY;
    }
    // No O_TRUNC for 'w': OpenUserFile empties the file only after OpenRegular has found it
    // regular.
    return O_WRONLY | O_CREAT | (mode[0] == 'a' ? O_APPEND : 0);
}

FileFault FaultOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileFault::Missing;
        case EISDIR:
            return FileFault::Directory;
        case ENXIO:  // a FIFO without a reader, a device that is not there
            return FileFault::NotRegular;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileFault::NoAccess;
        default:
            return FileFault::Other;
    }
}

// The descriptor of a regular file, opened without waiting and then made blocking again;
// -1 with LastFileFault otherwise.
int OpenRegular(const std::string& path, int flags) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for its other end. The type is then read
    // from the descriptor, so it is that of the file really opened, even if the path changes
    // meanwhile.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        LastFileFault = FaultOf(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        LastFileFault = S_ISDIR(info.st_mode) ? FileFault::Directory : FileFault::NotRegular;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    LastFileFault = FileFault::FileOk;
    return fd;
}

}  // namespace

FileFault LastFileFault;

std::FILE* OpenUserFile(const std::string& path, const char* mode) {
    const int fd = OpenRegular(path, OpenFlags(mode));
    if (fd < 0) {
        return nullptr;
    }
    if (mode[0] == 'w' && ::ftruncate(fd, 0) != 0) {
        LastFileFault = FaultOf(errno);
        ::close(fd);
        return nullptr;
    }
    // From here the FILE owns the descriptor and fclose closes both. Only when fdopen fails is it
    // still this function's to close.
    std::FILE* file = ::fdopen(fd, mode);
    if (file == nullptr) {
        LastFileFault = FileFault::Other;
        ::close(fd);
    }
    return file;
}

int AppendToFile(const std::string& path, const std::string& bytes) {
    const int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0) {
        return 0;
    }
    // The size is taken before writing for the way back: if 30 of 50 bytes reach a 100-byte file,
    // it is cut to 100 again.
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

std::int64_t FileLength(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

int CutFile(const std::string& path, std::int64_t length) {
    const int fd = OpenRegular(path, O_WRONLY);
    if (fd < 0) {
        return 0;
    }
    const bool cut = ::ftruncate(fd, static_cast<off_t>(length)) == 0 && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the cut failed.
    return ::close(fd) == 0 && cut ? 1 : 0;
}

int ReplaceFile(const std::string& path, const std::string& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            return 0;
        }
        // The descriptor is still non-blocking, so a FIFO whose buffer is full ends WriteAll with
        // failure instead of a wait.
        const bool written = WriteAll(fd, bytes);
        return ::close(fd) == 0 && written ? 1 : 0;
    }
    // Beside the target, the temporary file lies in the same directory, as rename cannot cross
    // file systems.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return 0;
    }
    // mkstemp creates the file for its owner alone, hence the fchmod. The fsync comes before the
    // rename so that the name is not moved to bytes still unwritten.
    const bool written = WriteAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return 1;
    }
    ::unlink(temporary.c_str());
    return 0;
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* file = OpenUserFile(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    std::string text;
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        text.append(chunk, n);
    }
    // fread gives 0 at the end and on an error alike; ferror tells them apart, and bytes is
    // changed only after a full read.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return 0;
    }
    bytes = std::move(text);
    return 1;
}

std::string DateText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // tm counts years from 1900 and months from 0: 124, 2 and 5 give 2024.03.05.
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

void ErrorWriteLine(const std::string& text) {
    std::cerr << Cp437ToUtf8(text) << std::endl;
    std::cerr.clear();  // standard error on a full disk must not silence every later message
}

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace platform

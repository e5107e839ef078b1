// The printer channel. ROCHADIX_PRINTER names a file or device to append to, or "lp" to hand
// every finished line to the lp command; without it the output goes where the backend says
// (the window: drucker.txt; headless: only into its record).
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/backend_table.h"

extern char** environ;

namespace platform {

namespace {

int PrinterFile = -1;
bool PrinterToLp = false;
std::string PendingLine;  // lp: the line not yet ended by CR LF

// A printer that takes nothing for this long counts as failed.
inline constexpr int PrinterPatienceMs = 2000;

// Every byte; a full device or pipe is waited for a while, never for ever.
int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno == EAGAIN) {
            pollfd ready{fd, POLLOUT, 0};
            if (poll(&ready, 1, PrinterPatienceMs) <= 0 || (ready.revents & POLLOUT) == 0) {
                return 0;
            }
            continue;
        }
        if (written <= 0) {
            return 0;
        }
        done += static_cast<std::size_t>(written);
    }
    return 1;
}

// Runs lp with the line on its standard input; no shell is involved.
int PrintLineWithLp(const std::string& line) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return 0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char program[] = "lp";
    char quiet[] = "-s";
    char* argv[] = {program, quiet, nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, "lp", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    int written = spawned == 0 ? WriteAll(pipeEnds[1], line) : 0;
    close(pipeEnds[1]);
    if (spawned != 0) {
        return 0;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

int WriteToLp(const std::string& bytes) {
    PendingLine += bytes;
    int result = 1;
    std::size_t end;
    while ((end = PendingLine.find("\r\n")) != std::string::npos) {
        result &= PrintLineWithLp(PendingLine.substr(0, end + 2));
        PendingLine.erase(0, end + 2);
    }
    return result;
}

}  // namespace

int PrinterOpen() {
    if (PrinterFile >= 0 || PrinterToLp) {
        return 1;
    }
    // A reader (or lp) that goes away makes a failed write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    const char* target = std::getenv("ROCHADIX_PRINTER");
    if (target == nullptr) {
        target = ActiveBackend().PrinterDefault;
    }
    if (target == nullptr) {
        return 1;
    }
    if (std::string(target) == "lp") {
        PrinterToLp = true;
        return 1;
    }
    // A FIFO without a reader is a printer that cannot be opened.
    PrinterFile = open(target, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    return PrinterFile >= 0 ? 1 : 0;
}

int PrinterWrite(const std::string& bytes) {
    ActiveBackend().PrinterCopy(bytes);
    if (!PrinterOpen()) {
        return 0;
    }
    if (PrinterToLp) {
        return WriteToLp(bytes);
    }
    return PrinterFile >= 0 ? WriteAll(PrinterFile, bytes) : 1;
}

void PrinterClose() {
    if (PrinterFile >= 0) {
        close(PrinterFile);
    }
    PrinterFile = -1;
    PrinterToLp = false;
    PendingLine.clear();
}

}  // namespace platform

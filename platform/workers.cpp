#include "platform/workers.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>

namespace platform {

namespace {

// The next task to hand out, in memory that every worker shares.
struct SharedQueue {
    std::atomic<std::int32_t> Next;
};

volatile std::sig_atomic_t StopRequested = 0;

void RequestStop(int) {
    StopRequested = 1;
}

struct SavedSignals {
    struct sigaction Interrupt;
    struct sigaction Terminate;
    struct sigaction ChildEnded;
};

// Without SA_RESTART, so that the wait for an answer returns when a signal arrives. SIGCHLD
// ignored by whoever started this process would reap the workers unseen: waitpid could not
// tell how they ended.
SavedSignals CatchStopSignals() {
    SavedSignals saved;
    struct sigaction action = {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &saved.Interrupt);
    sigaction(SIGTERM, &action, &saved.Terminate);
    action.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &action, &saved.ChildEnded);
    return saved;
}

void RestoreSignals(const SavedSignals& saved) {
    sigaction(SIGINT, &saved.Interrupt, nullptr);
    sigaction(SIGTERM, &saved.Terminate, nullptr);
    sigaction(SIGCHLD, &saved.ChildEnded, nullptr);
}

int WriteWhole(int fd, const WorkerAnswer& answer) {
    const ssize_t n = write(fd, &answer, sizeof answer);
    return n == static_cast<ssize_t>(sizeof answer) ? 1 : 0;
}

[[noreturn]] void WorkLoop(const std::vector<std::int32_t>& tasks, WorkerJob job,
                           SharedQueue* queue, int out) {
    const std::int32_t count = static_cast<std::int32_t>(tasks.size());
    for (;;) {
        const std::int32_t k = queue->Next.fetch_add(1);
        if (k >= count || WriteWhole(out, job(tasks[static_cast<std::size_t>(k)])) == 0) {
            _exit(0);
        }
    }
}

// Reads answers until every worker has closed its end; on a stop request the workers go.
void CollectAnswers(int in, const std::vector<pid_t>& workers, AnswerSink sink,
                    std::size_t& answered) {
    bool stopping = false;
    for (;;) {
        if (StopRequested && !stopping) {
            stopping = true;
            for (const pid_t pid : workers) {
                kill(pid, SIGTERM);
            }
        }
        WorkerAnswer answer;
        const ssize_t n = read(in, &answer, sizeof answer);
        if (n == static_cast<ssize_t>(sizeof answer)) {
            sink(answer);
            ++answered;
        } else if (n != -1 || errno != EINTR) {
            return;
        }
    }
}

// Waits for every worker; true when each ended normally, as far as waitpid can tell.
bool ReapWorkers(const std::vector<pid_t>& workers) {
    bool clean = true;
    for (const pid_t pid : workers) {
        int status = 0;
        pid_t reaped = -1;
        do {
            reaped = waitpid(pid, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        clean = clean && reaped == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return clean;
}

}  // namespace

int RunWorkers(int count, const std::vector<std::int32_t>& tasks, WorkerJob job, AnswerSink sink) {
    void* memory = mmap(nullptr, sizeof(SharedQueue), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return 0;
    }
    SharedQueue* queue = new (memory) SharedQueue{};
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        munmap(memory, sizeof(SharedQueue));
        return 0;
    }
    StopRequested = 0;
    const SavedSignals saved = CatchStopSignals();
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    for (int w = 0; w < count; ++w) {
        const pid_t pid = fork();
        if (pid < 0) {
            break;  // the workers already started do the work
        }
        if (pid == 0) {
            RestoreSignals(saved);
            close(pipeEnds[0]);
            WorkLoop(tasks, job, queue, pipeEnds[1]);
        }
        workers.push_back(pid);
    }
    close(pipeEnds[1]);
    std::size_t answered = 0;
    CollectAnswers(pipeEnds[0], workers, sink, answered);
    close(pipeEnds[0]);
    const bool clean = ReapWorkers(workers);
    RestoreSignals(saved);
    munmap(memory, sizeof(SharedQueue));
    return !workers.empty() && clean && answered == tasks.size() ? 1 : 0;
}

void StopWorkers() {
    StopRequested = 1;
}

int ProcessorCount() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return CPU_COUNT(&set) > 0 ? CPU_COUNT(&set) : 1;
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace platform

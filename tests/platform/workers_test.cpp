/*
 * Runs small tasks in worker processes and checks which answers reach the caller when all goes
 * well, when a worker is killed and when the caller is told to stop. RunWorkers hands task numbers
 * to a task function in the workers and passes the answers to Collect in the test's own process,
 * which gathers them in Answers. That list is shared by the tests, so it is cleared before each
 * run.
 */
#include "platform/workers.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <vector>

namespace {

std::vector<platform::WorkerAnswer> Answers;

platform::WorkerAnswer Square(std::int32_t task) {
    return {task, task * task, 0};
}

// Task 3 kills its worker before it answers.
platform::WorkerAnswer SquareButDieOnThree(std::int32_t task) {
    if (task == 3) {
        std::raise(SIGKILL);
    }
    return Square(task);
}

// Task 5 has the calling process told to stop, as Ctrl+C or a termination signal would, once
// the other workers' answers are on their way, and then waits to be stopped.
int StopSignal = SIGTERM;
constexpr useconds_t AnswersOnTheirWay = 200000;

platform::WorkerAnswer SquareButStopOnFive(std::int32_t task) {
    if (task == 5) {
        // The wait of 0.2 s lets the other workers deliver first, since the test expects all their
        // answers.
        usleep(AnswersOnTheirWay);
        kill(getppid(), StopSignal);
        // Without this the worker could go on and answer 25, where the test expects task 5 to stay
        // unanswered.
        pause();
    }
    return Square(task);
}

void Collect(const platform::WorkerAnswer& answer) {
    Answers.push_back(answer);
}

std::vector<std::int32_t> ValuesByTask(int tasks) {
    // No square is -1, so it marks a task without an answer. Task numbers serve as indexes and
    // must lie below tasks.
    std::vector<std::int32_t> values(static_cast<std::size_t>(tasks), -1);
    for (const platform::WorkerAnswer& a : Answers) {
        values[static_cast<std::size_t>(a.Task)] = a.Value;
    }
    return values;
}

TEST(Workers, EveryTaskIsAnsweredOnceWhateverTheWorkerCount) {
    const std::vector<std::int32_t> tasks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const int workers : {1, 3, 16}) {
        Answers.clear();
        EXPECT_EQ(1, platform::RunWorkers(workers, tasks, Square, Collect)) << workers;
        // A second answer to a task would overwrite the first in ValuesByTask, so the count is
        // checked too.
        ASSERT_EQ(tasks.size(), Answers.size()) << workers;
        const std::vector<std::int32_t> values = ValuesByTask(10);
        for (int t = 0; t < 10; ++t) {
            EXPECT_EQ(t * t, values[static_cast<std::size_t>(t)]) << t;
        }
    }
}

TEST(Workers, AKilledWorkerLosesOnlyItsOwnTask) {
    Answers.clear();
    const std::vector<std::int32_t> tasks = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(0, platform::RunWorkers(2, tasks, SquareButDieOnThree, Collect));
    const std::vector<std::int32_t> values = ValuesByTask(8);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(t == 3 ? -1 : t * t, values[static_cast<std::size_t>(t)]) << t;
    }
}

TEST(Workers, AStopSignalKeepsEveryAnswerAlreadyGiven) {
    const std::vector<std::int32_t> tasks = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const int signal : {SIGTERM, SIGINT}) {
        // With two workers, one is held at task 5 and the other has to answer all the rest.
        for (const int workers : {2, 3}) {
            Answers.clear();
            // Set before the workers start, so that they see the new value.
            StopSignal = signal;
            EXPECT_EQ(0, platform::RunWorkers(workers, tasks, SquareButStopOnFive, Collect));
            const std::vector<std::int32_t> values = ValuesByTask(8);
            for (int t = 0; t < 8; ++t) {
                EXPECT_EQ(t == 5 ? -1 : t * t, values[static_cast<std::size_t>(t)])
                    << signal << " " << workers << " " << t;
            }
        }
    }
}

// Whoever started the process may have SIGCHLD ignored: the workers' ends are still seen.
TEST(Workers, AnIgnoredChildSignalHidesNoWorkersEnd) {
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    // With SIGCHLD ignored the system keeps no exit status of ended children for a later wait.
    sigaction(SIGCHLD, &ignore, &before);
    const std::vector<std::int32_t> tasks = {0, 1, 2, 3, 4, 5, 6, 7};
    Answers.clear();
    EXPECT_EQ(1, platform::RunWorkers(3, tasks, Square, Collect));
    EXPECT_EQ(8u, Answers.size());
    Answers.clear();
    EXPECT_EQ(0, platform::RunWorkers(3, tasks, SquareButDieOnThree, Collect));
    // The setting holds for the whole process and would otherwise reach later tests.
    sigaction(SIGCHLD, &before, nullptr);
}

}  // namespace

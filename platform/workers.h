// Worker processes: one job run for many tasks in copies of this process, each with its own
// program state, the answers collected in the calling process.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A worker's answer to one task; small and fixed in size, so one write carries it whole.
struct WorkerAnswer {
    std::int32_t Task;
    std::int32_t Value;
    std::int32_t Detail;
};

using WorkerJob = WorkerAnswer (*)(std::int32_t task);
using AnswerSink = void (*)(const WorkerAnswer& answer);

// Runs job for every task in count worker processes, which take the tasks in the given order
// as they become free; sink gets each answer in this process as it arrives. Ctrl+C or a
// termination signal stops the workers, and every answer already given still reaches sink.
// Returns 1 when every task was answered, 0 when interrupted, a worker died or none started.
int RunWorkers(int count, const std::vector<std::int32_t>& tasks, WorkerJob job, AnswerSink sink);

// From inside the sink: the workers go as on Ctrl+C, and RunWorkers returns 0 once the answers
// already given have reached the sink.
void StopWorkers();

int ProcessorCount();  // processors this process may run on, at least 1

}  // namespace platform

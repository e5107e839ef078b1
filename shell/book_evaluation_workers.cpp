// "BEWERTE" spread over worker processes. The workers take the waiting records in file order
// as they become free; their results are stored in file order, so that both files end as the
// serial run leaves them.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "book/book_file.h"
#include "platform/workers.h"
#include "rules/game_state.h"
#include "shell/book_evaluation.h"

namespace shell {

namespace {

struct WorkerRun {
    EvaluationFiles Files;
    std::vector<book::BookRecord> Records;  // the whole book, record i at index i - 1
    std::vector<std::int32_t> Waiting;      // numbers of the records marked 9999, ascending
    std::vector<std::int32_t> Position;     // by record number: its index in Waiting
    std::vector<LineEvaluation> Results;    // by index in Waiting
    std::vector<bool> Done;
    std::size_t NextToStore;  // index in Waiting of the next result to store
    bool WriteFailed;
};

WorkerRun Run;

platform::WorkerAnswer EvaluateTask(std::int32_t i) {
    rules::NewGame();
    const LineEvaluation result =
        EvaluateLine(Run.Records[static_cast<std::size_t>(i - 1)].LineText);
    return {i, result.Value, result.RefusedAt};
}

// After a failed write nothing more is stored, and the workers are not kept busy for nothing.
void Store(std::size_t k) {
    const std::int32_t i = Run.Waiting[k];
    const std::string& line = Run.Records[static_cast<std::size_t>(i - 1)].LineText;
    if (!Run.WriteFailed && StoreEvaluation(Run.Files, i, line, Run.Results[k]) == 0) {
        Run.WriteFailed = true;
        platform::StopWorkers();
    }
}

void StoreInOrder() {
    while (Run.NextToStore < Run.Waiting.size() && Run.Done[Run.NextToStore]) {
        Store(Run.NextToStore++);
    }
}

void TakeAnswer(const platform::WorkerAnswer& answer) {
    if (answer.Task < 1 || static_cast<std::size_t>(answer.Task) >= Run.Position.size() ||
        Run.Position[static_cast<std::size_t>(answer.Task)] < 0) {
        return;
    }
    const std::size_t k =
        static_cast<std::size_t>(Run.Position[static_cast<std::size_t>(answer.Task)]);
    Run.Results[k] = {static_cast<std::int16_t>(answer.Value),
                      static_cast<std::int16_t>(answer.Detail)};
    Run.Done[k] = true;
    StoreInOrder();
}

// After an interruption the results behind a gap are stored too, still in file order.
void StoreTheRest() {
    for (std::size_t k = Run.NextToStore; k < Run.Waiting.size(); ++k) {
        if (Run.Done[k]) {
            Store(k);
        }
    }
}

int ReadWholeBook() {
    const std::int32_t n = book::CountBookRecords(Run.Files.Book);
    Run.Records.assign(static_cast<std::size_t>(n > 0 ? n : 0), {});
    Run.Position.assign(Run.Records.size() + 1, -1);
    for (std::int32_t i = 1; i <= n; ++i) {
        book::BookRecord& record = Run.Records[static_cast<std::size_t>(i - 1)];
        if (book::ReadBookRecord(Run.Files.Book, i - 1, record) == 0) {
            return 0;
        }
        if (record.LineValue == book::NotEvaluated) {
            Run.Position[static_cast<std::size_t>(i)] =
                static_cast<std::int32_t>(Run.Waiting.size());
            Run.Waiting.push_back(i);
        }
    }
    return 1;
}

}  // namespace

int EvaluateBookFileInWorkers(int workers) {
    Run = {};
    if (BeginEvaluation(Run.Files) == 0) {
        return 0;
    }
    int complete = ReadWholeBook();
    if (complete == 1 && !Run.Waiting.empty()) {
        Run.Results.assign(Run.Waiting.size(), {});
        Run.Done.assign(Run.Waiting.size(), false);
        complete = platform::RunWorkers(workers, Run.Waiting, EvaluateTask, TakeAnswer);
        StoreTheRest();
    }
    const int closed = EndEvaluation(Run.Files);
    const int result = complete == 1 && !Run.WriteFailed && closed == 1 ? 1 : 0;
    Run = {};
    return result;
}

}  // namespace shell

// A shard evaluated in worker processes, and a sample of one evaluated again to check it.
#include "shell/book_shard.h"

#include <cstdint>
#include <string>
#include <vector>

#include "book/book.h"
#include "engine/level.h"
#include "platform/files.h"
#include "platform/text_catalog.h"
#include "platform/workers.h"
#include "rules/game_state.h"
#include "screen/menu.h"
#include "shell/book_evaluation.h"

namespace shell {

namespace {

// makebook's own texts: English in every language.
// TRANSLATORS: %s is the result file's name
constexpr char InterruptedText[] = N_("interrupted: no result written to %s");
// TRANSLATORS: %s is the result file's name
constexpr char NotReplacedText[] = N_("cannot write (any old file is kept) %s");
// TRANSLATORS: the result file, the record, its line as the file has it and as it is here
constexpr char DisagreeText[] = N_("%s: record %d says \"%s\", here \"%s\"");
// TRANSLATORS: %s is the result file's name
constexpr char NotVerifiedText[] = N_("interrupted: %s not verified");
// TRANSLATORS: the result file, the records evaluated again, the records it holds
constexpr char AgreeText[] = N_("%s: %zu of %zu records evaluated again, all agree");

struct ShardRun {
    const ShardBook* Book;
    std::vector<LineEvaluation> Results;  // by record number
    std::vector<bool> Answered;
};

ShardRun Run;

platform::WorkerAnswer EvaluateTask(std::int32_t i) {
    rules::NewGame();
    const LineEvaluation result =
        EvaluateLine(Run.Book->Records[static_cast<std::size_t>(i - 1)].LineText);
    return {i, result.Value, result.RefusedAt};
}

void TakeAnswer(const platform::WorkerAnswer& answer) {
    if (answer.Task < 1 || static_cast<std::size_t>(answer.Task) >= Run.Results.size()) {
        return;
    }
    Run.Results[static_cast<std::size_t>(answer.Task)] = {static_cast<std::int16_t>(answer.Value),
                                                          static_cast<std::int16_t>(answer.Detail)};
    Run.Answered[static_cast<std::size_t>(answer.Task)] = true;
}

// The results of the records, in their order; 1 when every one was evaluated (no signal came
// and no worker died).
int EvaluateRecords(const ShardBook& book, const std::vector<std::int32_t>& records, int workers,
                    std::vector<ShardResult>& results) {
    if (book::BookOpen) {
        book::CloseBook();
    }
    screen::BookEnabled = false;  // a score is the search's, never an opening book's move
    Run = {&book, std::vector<LineEvaluation>(book.Records.size() + 1),
           std::vector<bool>(book.Records.size() + 1, false)};
    int complete =
        records.empty() ? 1 : platform::RunWorkers(workers, records, EvaluateTask, TakeAnswer);
    results.clear();
    for (const std::int32_t i : records) {
        const LineEvaluation& result = Run.Results[static_cast<std::size_t>(i)];
        complete = complete == 1 && Run.Answered[static_cast<std::size_t>(i)] ? 1 : 0;
        results.push_back(
            {i, result,
             ShardResultLine(book.Records[static_cast<std::size_t>(i - 1)].LineText, result)});
    }
    Run = {};
    return complete;
}

// Evenly over the shard, the first record always among them.
std::vector<std::int32_t> SampleOf(const ShardFile& shard, std::int32_t sample) {
    const std::size_t n = shard.Results.size();
    const std::size_t p =
        static_cast<std::size_t>(sample) < n ? static_cast<std::size_t>(sample) : n;
    std::vector<std::int32_t> records;
    for (std::size_t k = 0; k < p; ++k) {
        records.push_back(shard.Results[k * n / p].Record);
    }
    return records;
}

const ShardResult* ResultOf(const ShardFile& shard, std::int32_t record) {
    for (const ShardResult& r : shard.Results) {
        if (r.Record == record) {
            return &r;
        }
    }
    return nullptr;
}

std::string Disagreements(const ShardFile& shard, const std::vector<ShardResult>& here,
                          const std::string& path) {
    std::string report;
    for (const ShardResult& mine : here) {
        const ShardResult* theirs = ResultOf(shard, mine.Record);
        if (theirs->Line != mine.Line || theirs->Result.RefusedAt != mine.Result.RefusedAt) {
            report += platform::Format(platform::Tr(DisagreeText), path.c_str(), mine.Record,
                                       theirs->Line.c_str(), mine.Line.c_str()) +
                      "\n";
        }
    }
    return report;
}

}  // namespace

int EvaluateShard(std::int32_t index, std::int32_t count, int workers, const std::string& path,
                  std::string& fault) {
    ShardBook book;
    if (LoadShardBook(book, fault) == 0) {
        return 0;
    }
    ShardFile shard;
    shard.Header = book.Identity;
    shard.Header.Depth = engine::SearchDepth;
    shard.Header.Index = index;
    shard.Header.Count = count;
    if (EvaluateRecords(book, ShareOf(book.Waiting, index, count), workers, shard.Results) == 0) {
        fault = platform::Format(platform::Tr(InterruptedText), path.c_str());
        return 0;
    }
    if (platform::ReplaceFile(path, FormatShard(shard)) == 0) {
        fault = platform::Format(platform::Tr(NotReplacedText), path.c_str());
        return 0;
    }
    return 1;
}

int VerifyShard(const std::string& path, std::int32_t sample, int workers, std::string& report) {
    ShardFile shard;
    ShardBook book;
    if (ReadShardFile(path, shard, report) == 0 || LoadShardBook(book, report) == 0 ||
        MatchShards(book, {shard}, {path}, report) == 0) {
        return 0;
    }
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = shard.Header.Depth;
    std::vector<ShardResult> here;
    if (EvaluateRecords(book, SampleOf(shard, sample), workers, here) == 0) {
        report = platform::Format(platform::Tr(NotVerifiedText), path.c_str());
        return 0;
    }
    report = Disagreements(shard, here, path);
    if (!report.empty()) {
        return 0;
    }
    report =
        platform::Format(platform::Tr(AgreeText), path.c_str(), here.size(), shard.Results.size());
    return 1;
}

}  // namespace shell

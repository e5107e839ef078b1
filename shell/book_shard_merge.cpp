// The shards' results stored into gesamt.fbk and gesamt.txt, once they are known to be the whole
// set: the same bytes as one serial run, and the same rules for a failed write.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "engine/level.h"
#include "platform/text_catalog.h"
#include "shell/book_evaluation.h"
#include "shell/book_shard.h"

namespace shell {

namespace {

// makebook's own texts: English in every language.
// TRANSLATORS: the result file, its depth, the shard K/N it says it is
constexpr char RunOfText[] = N_("%s: depth %d, shard %d/%d");
constexpr char NotOneRunText[] = N_("the shards are not of one run");
// TRANSLATORS: the shard K/N, the two result files that both say they are it
constexpr char TwiceText[] = N_("shard %d/%d twice: %s and %s");
// TRANSLATORS: the shard K/N no result file is
constexpr char MissingText[] = N_("shard %d/%d missing");
constexpr char NoShardText[] = N_("no shard named");
constexpr char NotStoredText[] =
    N_("not every result was stored; run the merge again for the rest");

// All of one depth and one count, when not each file with its own.
int CheckSameRun(const std::vector<ShardFile>& shards, const std::vector<std::string>& paths,
                 std::string& fault) {
    bool same = true;
    for (const ShardFile& shard : shards) {
        same = same && shard.Header.Depth == shards[0].Header.Depth &&
               shard.Header.Count == shards[0].Header.Count;
    }
    if (same) {
        return 1;
    }
    for (std::size_t k = 0; k < shards.size(); ++k) {
        const ShardHeader& h = shards[k].Header;
        fault +=
            platform::Format(platform::Tr(RunOfText), paths[k].c_str(), h.Depth, h.Index, h.Count) +
            "\n";
    }
    fault += std::string(platform::Tr(NotOneRunText)) + "\n";
    return 0;
}

// Every shard K of N exactly once; the missing and the doubled ones are named.
int CheckWholeSet(const std::vector<ShardFile>& shards, const std::vector<std::string>& paths,
                  std::string& fault) {
    const std::int32_t count = shards[0].Header.Count;
    std::vector<std::string> owner(static_cast<std::size_t>(count) + 1);
    for (std::size_t k = 0; k < shards.size(); ++k) {
        std::string& first = owner[static_cast<std::size_t>(shards[k].Header.Index)];
        if (!first.empty()) {
            fault += platform::Format(platform::Tr(TwiceText), shards[k].Header.Index, count,
                                      first.c_str(), paths[k].c_str()) +
                     "\n";
        } else {
            first = paths[k];
        }
    }
    for (std::int32_t index = 1; index <= count; ++index) {
        if (owner[static_cast<std::size_t>(index)].empty()) {
            fault += platform::Format(platform::Tr(MissingText), index, count) + "\n";
        }
    }
    return fault.empty() ? 1 : 0;
}

int ReadShards(const std::vector<std::string>& paths, std::vector<ShardFile>& shards,
               std::string& fault) {
    if (paths.empty()) {
        fault = std::string(platform::Tr(NoShardText)) + "\n";
        return 0;
    }
    shards.assign(paths.size(), {});
    for (std::size_t k = 0; k < paths.size(); ++k) {
        std::string why;
        if (ReadShardFile(paths[k], shards[k], why) == 0) {
            fault += why + "\n";
        }
    }
    return fault.empty() ? 1 : 0;
}

std::vector<ShardResult> InFileOrder(const std::vector<ShardFile>& shards) {
    std::vector<ShardResult> all;
    for (const ShardFile& shard : shards) {
        all.insert(all.end(), shard.Results.begin(), shard.Results.end());
    }
    std::sort(all.begin(), all.end(),
              [](const ShardResult& a, const ShardResult& b) { return a.Record < b.Record; });
    return all;
}

// Records that a merge cut short has stored already are skipped, as a second serial run does.
int Store(const ShardBook& book, const std::vector<ShardResult>& results) {
    EvaluationFiles files;
    if (BeginEvaluation(files) == 0) {
        return 0;
    }
    int stored = 1;
    for (const ShardResult& r : results) {
        const book::BookRecord& record = book.Records[static_cast<std::size_t>(r.Record - 1)];
        if (record.LineValue == book::NotEvaluated &&
            StoreEvaluation(files, r.Record, record.LineText, r.Result) == 0) {
            stored = 0;
            break;
        }
    }
    return EndEvaluation(files) == 1 ? stored : 0;
}

}  // namespace

int MergeShards(const std::vector<std::string>& paths, std::string& fault) {
    std::vector<ShardFile> shards;
    ShardBook book;
    if (ReadShards(paths, shards, fault) == 0 || CheckSameRun(shards, paths, fault) == 0 ||
        CheckWholeSet(shards, paths, fault) == 0 || LoadShardBook(book, fault) == 0 ||
        MatchShards(book, shards, paths, fault) == 0) {
        return 0;
    }
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = shards[0].Header.Depth;
    if (Store(book, InFileOrder(shards)) == 0) {
        fault = platform::Tr(NotStoredText);
        return 0;
    }
    return 1;
}

}  // namespace shell

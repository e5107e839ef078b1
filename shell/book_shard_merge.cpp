// The shards' results stored into gesamt.fbk and gesamt.txt, once they are known to be the whole
// set: the same bytes as one serial run, and the same rules for a failed write.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "engine/level.h"
#include "shell/book_evaluation.h"
#include "shell/book_shard.h"

namespace shell {

namespace {

std::string ShardName(std::int32_t index, std::int32_t count) {
    return std::to_string(index) + "/" + std::to_string(count);
}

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
        fault += paths[k] + ": depth " + std::to_string(shards[k].Header.Depth) + ", shard " +
                 ShardName(shards[k].Header.Index, shards[k].Header.Count) + "\n";
    }
    fault += "the shards are not of one run\n";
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
            fault += "shard " + ShardName(shards[k].Header.Index, count) + " twice: " + first +
                     " and " + paths[k] + "\n";
        } else {
            first = paths[k];
        }
    }
    for (std::int32_t index = 1; index <= count; ++index) {
        if (owner[static_cast<std::size_t>(index)].empty()) {
            fault += "shard " + ShardName(index, count) + " missing\n";
        }
    }
    return fault.empty() ? 1 : 0;
}

int ReadShards(const std::vector<std::string>& paths, std::vector<ShardFile>& shards,
               std::string& fault) {
    if (paths.empty()) {
        fault = "no shard named\n";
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
        fault = "not every result was stored; run the merge again for the rest";
        return 0;
    }
    return 1;
}

}  // namespace shell

// "BEWERTE" in shards: each host evaluates its share of the waiting records of gesamt.fbk into
// a result file, and the merge stores all of them here as one serial run would. A fault is
// returned as a text for makebook to say.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "shell/book_shard_file.h"

namespace shell {

struct ShardBook {
    std::string Bytes;                      // gesamt.fbk as it is now
    std::vector<book::BookRecord> Records;  // its whole records, record i at index i - 1
    std::vector<std::int32_t> Waiting;      // the records that waited when the shards were made
    ShardHeader Identity;                   // size and checksum of the book then
};

// The share of shard index/count: the waiting records in file order, dealt out in turn.
std::vector<std::int32_t> ShareOf(const std::vector<std::int32_t>& waiting, std::int32_t index,
                                  std::int32_t count);
int LoadShardBook(ShardBook& book, std::string& fault);  // gesamt.fbk here; 1 read
// Takes the book as the shards' own when it is, or when it is with their records set back to
// 9999 (a merge cut short). Then each shard must hold exactly its share, with the lines of
// this book and the values that merged records already hold. 1 when all of them fit.
int MatchShards(ShardBook& book, const std::vector<ShardFile>& shards,
                const std::vector<std::string>& paths, std::string& fault);
int ReadShardFile(const std::string& path, ShardFile& shard, std::string& fault);  // 1 read

// Shard index of count at the level set (a fixed depth), in that many worker processes, into
// a result file written whole under a temporary name or not at all; gesamt.fbk and gesamt.txt
// stay as they are. 1 written, 0 refused or interrupted.
int EvaluateShard(std::int32_t index, std::int32_t count, int workers, const std::string& path,
                  std::string& fault);
// Every waiting record's result from the shards into gesamt.fbk and gesamt.txt, as the serial
// run stores them; nothing is written unless the shards are the whole set for this book.
int MergeShards(const std::vector<std::string>& paths, std::string& fault);
// Evaluates sample records of the shard again here and compares; report says how many agreed
// or which did not. 1 when all agreed.
int VerifyShard(const std::string& path, std::int32_t sample, int workers, std::string& report);

}  // namespace shell

// A shard's result file: the results of one share of a book's waiting records, with the book
// and the depth they belong to, written by one host and read back by the merge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/book_evaluation.h"

namespace shell {

struct ShardHeader {
    std::int64_t BookBytes;      // the size of gesamt.fbk before any of its records was merged
    std::uint32_t BookChecksum;  // of those bytes, as cksum(1) prints it
    std::int16_t Depth;
    std::int32_t Index;  // K of K/N, counted from 1
    std::int32_t Count;  // N
};

struct ShardResult {
    std::int32_t Record;  // counted from 1
    LineEvaluation Result;
    std::string Line;  // as in gesamt.txt: the moves in lower case, a blank, the value
};

struct ShardFile {
    ShardHeader Header;
    std::vector<ShardResult> Results;  // by ascending record number
};

inline constexpr std::int32_t MaxShardCount = 65535;  // a book holds no more records

std::uint32_t BookChecksum(const std::string& bytes);  // the POSIX cksum CRC with the length
std::string ShardResultLine(const std::string& lineText, const LineEvaluation& result);
std::string FormatShard(const ShardFile& shard);
// 1 read; 0 with the first fault, its line number included, in fault.
int ParseShard(const std::string& bytes, ShardFile& shard, std::string& fault);

}  // namespace shell

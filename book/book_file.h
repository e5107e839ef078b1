// Book files: a plain sequence of 258-byte records with no header, read and written by position.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace book {

inline constexpr int BookRecordSize = 258;  // length byte, 255 characters, value (LSB first)
inline constexpr int MaxLineLength = 255;
inline constexpr std::int16_t NotEvaluated = 9999;  // LineValue of a record still to evaluate

struct BookRecord {
    std::string LineText;    // half-moves from the initial position, E2E4E7E5...
    std::int16_t LineValue;  // white's view, a pawn = 100
};

void DecodeBookRecord(const std::uint8_t* bytes, BookRecord& record);
void EncodeBookRecord(const BookRecord& record, std::uint8_t* bytes);  // LineText cut at 255
std::int32_t CountBookRecords(std::FILE* file);  // whole records in the file; -1 when unreadable
int ReadBookRecord(std::FILE* file, std::int32_t n, BookRecord& record);         // 1 read, 0 failed
int WriteBookRecord(std::FILE* file, std::int32_t n, const BookRecord& record);  // 1 written
int WriteLineValue(std::FILE* file, std::int32_t n, std::int16_t value);         // 1 written

}  // namespace book

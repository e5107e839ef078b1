/*
 * Converts book records to and from their 258 bytes and moves them between memory and an open
 * file. Record n, counted from 0, starts at byte n * 258. The read and write functions seek for
 * themselves, so callers may use them in any order, and the file stays the caller's to close.
 */
#include "book/book_file.h"

#include <algorithm>

namespace book {

void DecodeBookRecord(const std::uint8_t* bytes, BookRecord& record) {
    record.LineText.assign(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
    // Joined as unsigned bytes, then cast to restore the sign: CE FF gives 0xFFCE, which is -50.
    record.LineValue = static_cast<std::int16_t>(bytes[256] | (bytes[257] << 8));
}

void EncodeBookRecord(const BookRecord& record, std::uint8_t* bytes) {
    const std::size_t length = std::min<std::size_t>(record.LineText.size(), MaxLineLength);
    // Callers may pass an uninitialised buffer; clearing it keeps stray memory out of the bytes
    // behind a short line.
    for (int k = 0; k < BookRecordSize; ++k) {
        bytes[k] = 0;
    }
    bytes[0] = static_cast<std::uint8_t>(length);
    for (std::size_t k = 0; k < length; ++k) {
        bytes[1 + k] = static_cast<std::uint8_t>(record.LineText[k]);
    }
    const auto value = static_cast<std::uint16_t>(record.LineValue);
    bytes[256] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[257] = static_cast<std::uint8_t>(value >> 8);
}

std::int32_t CountBookRecords(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) {
        return -1;
    }
    const long size = std::ftell(file);
    if (size < 0) {
        return -1;
    }
    // The division drops an incomplete record at the end: 600 bytes count as 2 records.
    return static_cast<std::int32_t>(size / BookRecordSize);
}

int ReadBookRecord(std::FILE* file, std::int32_t n, BookRecord& record) {
    std::uint8_t bytes[BookRecordSize];
    if (n < 0 || std::fseek(file, static_cast<long>(n) * BookRecordSize, SEEK_SET) != 0) {
        return 0;
    }
    if (std::fread(bytes, 1, BookRecordSize, file) != BookRecordSize) {
        return 0;
    }
    DecodeBookRecord(bytes, record);
    return 1;
}

int WriteBookRecord(std::FILE* file, std::int32_t n, const BookRecord& record) {
    std::uint8_t bytes[BookRecordSize];
    EncodeBookRecord(record, bytes);
    if (n < 0 || std::fseek(file, static_cast<long>(n) * BookRecordSize, SEEK_SET) != 0) {
        return 0;
    }
    // 1 means that the stream took the bytes; unlike WriteLineValue, nothing is flushed here.
    return std::fwrite(bytes, 1, BookRecordSize, file) == BookRecordSize ? 1 : 0;
}

int WriteLineValue(std::FILE* file, std::int32_t n, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(bits & 0xFF),
                                   static_cast<std::uint8_t>(bits >> 8)};
    // Only the two value bytes are overwritten, the line's text stays: for record 2 they lie at 2
    // * 258 + 256 = 772.
    if (n < 0 || std::fseek(file, static_cast<long>(n) * BookRecordSize + 256, SEEK_SET) != 0) {
        return 0;
    }
    if (std::fwrite(bytes, 1, 2, file) != 2) {
        return 0;
    }
    // Flushed so that a write error held back by buffering is still reported to the caller.
    return std::fflush(file) == 0 ? 1 : 0;
}

}  // namespace book

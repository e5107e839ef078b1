/*
 * Pins the layout of a book record and the reading and writing of single records in a book file. A
 * record holds its length in byte 0, the text from byte 1 and a signed 16-bit value in bytes 256
 * and 257. Records are addressed by an index from 0.
 */
#include "book/book_file.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "book_scratch.h"

namespace {

TEST(BookFile, RecordBytesAreLengthTextAndValueLeastSignificantFirst) {
    std::uint8_t bytes[book::BookRecordSize];
    book::EncodeBookRecord({"E2E4E7E5", -300}, bytes);
    EXPECT_EQ(8, bytes[0]);
    EXPECT_EQ('E', bytes[1]);
    EXPECT_EQ('5', bytes[8]);
    // The array starts uninitialised, so this zero shows that the encoder fills the text field
    // past the moves.
    EXPECT_EQ(0, bytes[9]);
    EXPECT_EQ(0xD4, bytes[256]);  // -300 = 0xFED4
    EXPECT_EQ(0xFE, bytes[257]);

    bytes[0] = 4;  // characters past the length do not count
    book::BookRecord record;
    book::DecodeBookRecord(bytes, record);
    EXPECT_EQ("E2E4", record.LineText);
    EXPECT_EQ(-300, record.LineValue);
}

TEST(BookFile, LengthOf255ReadsTheWholeTextField) {
    std::uint8_t bytes[book::BookRecordSize];
    for (auto& b : bytes) {
        b = 'A';
    }
    // 255 is the largest length a byte can hold and exactly fills bytes 1 to 255, so no length
    // reaches into the value. The value bytes then make 0x270F, which is 9999.
    bytes[0] = 255;
    bytes[256] = 0x0F;
    bytes[257] = 0x27;
    book::BookRecord record;
    book::DecodeBookRecord(bytes, record);
    EXPECT_EQ(std::string(255, 'A'), record.LineText);
    EXPECT_EQ(9999, record.LineValue);
}

class BookFileOnDisk : public BookScratch {};

TEST_F(BookFileOnDisk, CountIgnoresAPartialLastRecordAndReadsStopThere) {
    WriteBook({{"E2E4", 1}, {"D2D4", 2}});
    std::FILE* file = std::fopen("test.fbk", "ab");
    // Four bytes make no whole record: the count stays 2, and index 2, where they begin, is
    // refused like the index -1.
    std::fputs("tail", file);
    std::fclose(file);

    file = std::fopen("test.fbk", "rb");
    EXPECT_EQ(2, book::CountBookRecords(file));
    book::BookRecord record;
    EXPECT_EQ(1, book::ReadBookRecord(file, 1, record));
    EXPECT_EQ("D2D4", record.LineText);
    EXPECT_EQ(0, book::ReadBookRecord(file, 2, record));
    EXPECT_EQ(0, book::ReadBookRecord(file, -1, record));
    std::fclose(file);
}

TEST_F(BookFileOnDisk, WriteLineValueChangesOnlyTheValue) {
    WriteBook({{"E2E4", 9999}, {"D2D4", 9999}});
    std::FILE* file = std::fopen("test.fbk", "r+b");
    // The same stream is written and then read, which C allows only with a flush or a reposition
    // in between, so the book functions must provide one. Record 0 is read back to show that the
    // neighbour kept its value.
    EXPECT_EQ(1, book::WriteLineValue(file, 1, -42));
    book::BookRecord record;
    EXPECT_EQ(1, book::ReadBookRecord(file, 1, record));
    EXPECT_EQ("D2D4", record.LineText);
    EXPECT_EQ(-42, record.LineValue);
    EXPECT_EQ(1, book::ReadBookRecord(file, 0, record));
    EXPECT_EQ(9999, record.LineValue);
    EXPECT_EQ(2, book::CountBookRecords(file));
    std::fclose(file);
}

}  // namespace

/*
 * Checks the text form in which one shard of a book evaluation is stored: its checksum, its round
 * trip and its refusals. Sample builds a valid shard, which is formatted, parsed and formatted
 * again. Damaged texts then go to the same parser, which must return 0 and name the fault.
 */
#include "shell/book_shard_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The checksum is the one cksum(1) prints, so that a book can be checked by hand.
TEST(BookShardFile, ChecksumIsThatOfCksum) {
    // With no input the CRC register stays 0, and its final complement gives 2^32 - 1.
    EXPECT_EQ(4294967295u, shell::BookChecksum(""));
    EXPECT_EQ(930766865u, shell::BookChecksum("123456789"));
    EXPECT_EQ(3645402214u, shell::BookChecksum("a\nb"));
}

shell::ShardFile Sample() {
    shell::ShardFile shard;
    shard.Header = {3096, 1087543145u, 7, 2, 3};
    // Each result holds the record number, then the value and the half-move refused (0 if none),
    // then the report line. The samples cover a refusal, a negative score, an empty variation, and
    // a line with a backslash, a newline and bytes outside printable ASCII, which must not break
    // the line format.
    shard.Results = {{3, {0, 1}, "e2e5 9999"},
                     {6, {-31, 0}, "e2e4c7c5 -31"},
                     {9, {0, 0}, " 0"},
                     {12, {250, 0}, std::string("e2\\e4\n\x01\xff", 8) + " 250"}};
    return shard;
}

// Read back as written, odd bytes of a line included; a damaged file is refused with the line.
TEST(BookShardFile, ReadsBackWhatItWritesAndRefusesDamage) {
    const std::string text = shell::FormatShard(Sample());
    shell::ShardFile read;
    std::string fault;
    ASSERT_EQ(1, shell::ParseShard(text, read, fault)) << fault << text;
    // Comparing the two texts covers every stored field at once; the checks after it make sure
    // that the values also landed in the right members.
    EXPECT_EQ(text, shell::FormatShard(read));
    EXPECT_EQ(-31, read.Results[1].Result.Value);
    EXPECT_EQ(1, read.Results[0].Result.RefusedAt);
    EXPECT_EQ(Sample().Results[3].Line, read.Results[3].Line);

    const std::string head = "rochadix shard 1\nbook 3096 1087543145\ndepth 7\nshard 2/3\n";
    const struct {
        std::string Text;
        const char* Fault;
    } rows[] = {
        {text.substr(0, text.size() - 1), "not 4 whole result lines"},
        {head + "records 2\n3 9999 1 e2e5 9999\n", "not 2 whole result lines"},
        {head + "records 1\n3 12 1 e2e5 12\n", "line 6 is no result"},      // refused: 9999
        {head + "records 1\n3 9999 0 e2e5 9999\n", "line 6 is no result"},  // 9999 is no score
        {head + "records 1\n3 40000 0 e2e5 40000\n", "line 6 is no result"},
        {head + "records 1\n3 5 0 e2e5\\x4 5\n", "line 6 is no result"},
        {head + "records 2\n6 5 0 e2e5 5\n3 5 0 e2e5 5\n", "line 7 is no result"},
        {head + "records 1\n3 5 0\n", "line 6 is no result"},
        {"rochadix shard 1\nbook 3096 1087543145\ndepth 7\nshard 4/3\nrecords 0\n",
         "no shard result header"},
        {"rochadix shard 1\nbook 3096 1087543145\ndepth 30\nshard 1/3\nrecords 0\n",
         "no shard result header"},
        {"rochadix shard 1\nbook 3096\ndepth 7\nshard 1/3\nrecords 0\n", "no shard result header"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(0, shell::ParseShard(row.Text, read, fault)) << row.Text;
        EXPECT_EQ(row.Fault, fault) << row.Text;
    }
}

}  // namespace

// Whether result files belong to the gesamt.fbk here: the same book, each its own share.
#include <cstdint>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "platform/files.h"
#include "platform/text_catalog.h"
#include "shell/book_shard.h"

namespace shell {

namespace {

constexpr char BookName[] = "gesamt.fbk";
// makebook's own texts: English in every language.
// TRANSLATORS: the result file's name, the book's
constexpr char OtherBookText[] = N_("%s: a shard of another book than %s");
// TRANSLATORS: the result file, the shard K/N it says it is, the book
constexpr char NotTheShareText[] = N_("%s: not the records of shard %d/%d of %s");
// TRANSLATORS: the result file, a record's number, the book
constexpr char NoFitText[] = N_("%s: record %d does not fit %s");
// TRANSLATORS: %s is a file's name
constexpr char CannotReadText[] = N_("cannot read %s");
constexpr int ValueOffset = 256;  // of LineValue in a record, least significant byte first
constexpr int ByteBits = 8;
constexpr int ByteMask = 0xff;

// Depth, index and count are left out, so every shard cut from one book passes whatever share it
// holds.
bool SameBook(const ShardHeader& a, const ShardHeader& b) {
    return a.BookBytes == b.BookBytes && a.BookChecksum == b.BookChecksum;
}

// The checksum covers every byte, including a last part record that holds no variation. The three
// zeros fill depth, index and count, which EvaluateShard sets in its copy.
ShardHeader IdentityOf(const std::string& bytes) {
    return {static_cast<std::int64_t>(bytes.size()), BookChecksum(bytes), 0, 0, 0};
}

// The book with every record of the shards marked 9999 again, as it was before a merge.
std::string Unmerged(const std::string& bytes, const std::vector<ShardFile>& shards) {
    std::string before = bytes;
    const auto waiting = static_cast<std::uint16_t>(book::NotEvaluated);
    for (const ShardFile& shard : shards) {
        for (const ShardResult& r : shard.Results) {
            // Record numbers start at 1, so record 3 has its value at 2 * BookRecordSize + 256. A
            // result file may name a record beyond this book, hence the bounds test before the two
            // bytes are written.
            const std::size_t at =
                static_cast<std::size_t>(r.Record - 1) * book::BookRecordSize + ValueOffset;
            if (at + 2 <= before.size()) {
                // 9999 is 0x270f, stored as 0x0f and then 0x27. A refused record already holds
                // these bytes, so writing them again changes nothing.
                before[at] = static_cast<char>(waiting & ByteMask);
                before[at + 1] = static_cast<char>(waiting >> ByteBits);
            }
        }
    }
    return before;
}

// The numbers come out ascending and start at 1. The loop stops before a part record at the end,
// which matches the count of Records that LoadShardBook decodes.
std::vector<std::int32_t> WaitingIn(const std::string& bytes) {
    std::vector<std::int32_t> waiting;
    book::BookRecord record;
    for (std::size_t at = 0; at + book::BookRecordSize <= bytes.size();
         at += book::BookRecordSize) {
        book::DecodeBookRecord(reinterpret_cast<const std::uint8_t*>(&bytes[at]), record);
        if (record.LineValue == book::NotEvaluated) {
            waiting.push_back(static_cast<std::int32_t>(at / book::BookRecordSize) + 1);
        }
    }
    return waiting;
}

// One shard that names the book as it stands is enough to take it as the original. Otherwise the
// shards' records are set back and the result is tried. Each shard that still names another book
// adds its own line to fault, which must come in empty because the return value is read from it.
int FindOriginal(ShardBook& book, const std::vector<ShardFile>& shards,
                 const std::vector<std::string>& paths, std::string& fault) {
    std::string original = book.Bytes;
    book.Identity = IdentityOf(original);
    bool found = false;
    for (const ShardFile& shard : shards) {
        found = found || SameBook(shard.Header, book.Identity);
    }
    if (!found) {
        original = Unmerged(book.Bytes, shards);
        book.Identity = IdentityOf(original);
    }
    for (std::size_t k = 0; k < shards.size(); ++k) {
        if (!SameBook(shards[k].Header, book.Identity)) {
            fault +=
                platform::Format(platform::Tr(OtherBookText), paths[k].c_str(), BookName) + "\n";
        }
    }
    // The shares must be dealt from the records that waited when the shards were made. With 2, 5,
    // 7, 9 waiting, shard 1/2 holds 2 and 7; if 2 were already merged and left out, 5, 7, 9 would
    // give it 5 and 9 and a good file would be refused.
    book.Waiting = WaitingIn(original);
    return fault.empty() ? 1 : 0;
}

// Its share, the lines of this book, and for a record already merged the same value.
int CheckResults(const ShardBook& book, const ShardFile& shard, const std::string& path,
                 std::string& fault) {
    const std::vector<std::int32_t> share =
        ShareOf(book.Waiting, shard.Header.Index, shard.Header.Count);
    // This comparison has to come before the loop over the results. Once it holds, each record
    // number comes from Waiting and so lies within the book, and Records can be indexed without a
    // further test.
    bool same = share.size() == shard.Results.size();
    for (std::size_t k = 0; same && k < share.size(); ++k) {
        same = share[k] == shard.Results[k].Record;
    }
    if (!same) {
        fault += platform::Format(platform::Tr(NotTheShareText), path.c_str(), shard.Header.Index,
                                  shard.Header.Count, BookName) +
                 "\n";
        return 0;
    }
    for (const ShardResult& r : shard.Results) {
        const book::BookRecord& record = book.Records[static_cast<std::size_t>(r.Record - 1)];
        const bool merged = record.LineValue != book::NotEvaluated;
        // The line is built again from this book's moves and the shard's result, so a difference
        // in either shows. A move takes 4 characters, so a line of 40 can be refused at half-move
        // 10 at the latest. A refusal leaves 9999 in the book, so a record that has a value cannot
        // belong to a refused line.
        if (r.Line != ShardResultLine(record.LineText, r.Result) ||
            static_cast<std::size_t>(r.Result.RefusedAt) > record.LineText.size() / 4 ||
            (merged && (r.Result.RefusedAt > 0 || r.Result.Value != record.LineValue))) {
            fault +=
                platform::Format(platform::Tr(NoFitText), path.c_str(), r.Record, BookName) + "\n";
            return 0;
        }
    }
    return 1;
}

}  // namespace

// Index runs from 1 to count, and count must be at least 1 or the step would not advance. With 2,
// 5, 7, 9, 12 waiting and two shards, the first gets 2, 7, 12 and the second 5, 9. An index beyond
// the number of waiting records gives an empty share.
std::vector<std::int32_t> ShareOf(const std::vector<std::int32_t>& waiting, std::int32_t index,
                                  std::int32_t count) {
    std::vector<std::int32_t> share;
    for (std::size_t k = static_cast<std::size_t>(index - 1); k < waiting.size();
         k += static_cast<std::size_t>(count)) {
        share.push_back(waiting[k]);
    }
    return share;
}

int LoadShardBook(ShardBook& book, std::string& fault) {
    if (platform::ReadWholeFile(BookName, book.Bytes) == 0) {
        fault = platform::Format(platform::Tr(CannotReadText), BookName);
        return 0;
    }
    book.Records.assign(book.Bytes.size() / book::BookRecordSize, {});
    for (std::size_t k = 0; k < book.Records.size(); ++k) {
        book::DecodeBookRecord(
            reinterpret_cast<const std::uint8_t*>(&book.Bytes[k * book::BookRecordSize]),
            book.Records[k]);
    }
    // Waiting and Identity describe the book as read, which is what EvaluateShard needs.
    // MatchShards replaces both when it has to go back to the book before a merge.
    book.Waiting = WaitingIn(book.Bytes);
    book.Identity = IdentityOf(book.Bytes);
    return 1;
}

int MatchShards(ShardBook& book, const std::vector<ShardFile>& shards,
                const std::vector<std::string>& paths, std::string& fault) {
    if (FindOriginal(book, shards, paths, fault) == 0) {
        return 0;
    }
    // The return value is passed over on purpose: every shard is checked, so that fault names each
    // file that does not fit, and the answer is then taken from fault.
    for (std::size_t k = 0; k < shards.size(); ++k) {
        CheckResults(book, shards[k], paths[k], fault);
    }
    return fault.empty() ? 1 : 0;
}

int ReadShardFile(const std::string& path, ShardFile& shard, std::string& fault) {
    std::string bytes;
    std::string why;
    if (platform::ReadWholeFile(path, bytes) == 0) {
        fault = platform::Format(platform::Tr(CannotReadText), path.c_str());
        return 0;
    }
    // ParseShard knows only the content, so the path is put before its reason here.
    if (ParseShard(bytes, shard, why) == 0) {
        fault = path + ": " + why;
        return 0;
    }
    return 1;
}

}  // namespace shell

/*
 * Turns a shard's results into the text of a result file and back, and computes the checksum that
 * ties such a file to its book. FormatShard writes five header lines and then one line per result,
 * with the variation escaped. ParseShard splits the text at its line ends, checks the header, then
 * the number of lines, and only then reads the results one by one. Reading is strict: a number out
 * of range, a missing line end or a record out of order refuses the whole file. Writer and reader
 * have to change together, since each spells out the layout for itself.
 */
#include "shell/book_shard_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "platform/text_catalog.h"
#include "rules/move_entry.h"

namespace shell {

namespace {

// ParseHeader compares the first line with this text character by character, so changing it makes
// existing result files unreadable.
constexpr char FormatLine[] = "rochadix shard 1";
// makebook's own texts: English in every language.
constexpr char NoHeaderText[] = N_("no shard result header");
// TRANSLATORS: the number of result lines the header announces
constexpr char NotWholeText[] = N_("not %d whole result lines");
// TRANSLATORS: a line number of the result file
constexpr char NoResultText[] = N_("line %zu is no result");
// "BEWERTE" takes a gesamt.fbk of any length, beyond what the book lookup can number.
constexpr std::int32_t MaxRecords = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t HeaderLines = 5;
constexpr std::uint32_t CrcPolynomial = 0x04C11DB7;
constexpr std::uint32_t CrcTopBit = 0x80000000;
constexpr int ByteBits = 8;
constexpr std::size_t CrcTableSize = 256;
constexpr std::uint32_t ByteMask = 0xff;
constexpr int TopByteShift = 24;
// LevelLine writes a search depth only below 30 and a time per move from there on, so 29 is the
// largest depth a shard can state.
constexpr std::int16_t MaxDepth = 29;
constexpr int EscapedLength = 4;  // \xhh
constexpr char HexDigits[] = "0123456789abcdef";
constexpr int HexBase = 16;
constexpr int HexDigitBits = 4;
// The printable ASCII characters, from the blank to the tilde.
constexpr unsigned char FirstPlain = 0x20;
constexpr unsigned char LastPlain = 0x7e;

// Entry b is the remainder after the byte b has been shifted out bit by bit from the top. For b =
// 1 seven shifts bring the bit to the top, and the eighth drops it and leaves the polynomial
// itself, 0x04c11db7.
constexpr std::array<std::uint32_t, CrcTableSize> MakeCrcTable() {
    std::array<std::uint32_t, CrcTableSize> table{};
    for (std::uint32_t b = 0; b < table.size(); ++b) {
        std::uint32_t crc = b << TopByteShift;
        for (int bit = 0; bit < ByteBits; ++bit) {
            crc = (crc & CrcTopBit) != 0 ? (crc << 1) ^ CrcPolynomial : crc << 1;
        }
        table[b] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, CrcTableSize> CrcTable = MakeCrcTable();

// Takes one byte in a single step: the top byte of crc, combined with the new one, picks the table
// entry that replaces eight single shifts.
std::uint32_t AddByte(std::uint32_t crc, std::uint8_t byte) {
    return (crc << ByteBits) ^ CrcTable[((crc >> TopByteShift) ^ byte) & ByteMask];
}

// The stored line stays one line whatever bytes a record holds.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so that one in the file can only begin an escape.
        // A line feed becomes \x0a and cannot split the line.
        if (byte >= FirstPlain && byte <= LastPlain && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += HexDigits[byte >> HexDigitBits];
            out += HexDigits[byte % HexBase];
        }
    }
    return out;
}

// Only lower-case digits count, as Escape writes them; any other character gives -1.
int HexValue(char c) {
    for (int v = 0; v < HexBase; ++v) {
        if (HexDigits[v] == c) {
            return v;
        }
    }
    return -1;
}

int Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            out += text[k];
            continue;
        }
        // The length is tested first, so the three characters after the backslash are there when
        // they are read. A backslash that begins anything but a full \xhh refuses the text.
        if (k + EscapedLength > text.size() || text[k + 1] != 'x' || HexValue(text[k + 2]) < 0 ||
            HexValue(text[k + 3]) < 0) {
            return 0;
        }
        out += static_cast<char>(HexValue(text[k + 2]) * HexBase + HexValue(text[k + 3]));
        // Three characters are skipped here and the loop's own step takes the fourth.
        k += EscapedLength - 1;
    }
    return 1;
}

// A whole decimal number within [low, high].
template <typename Number>
int ReadNumber(const std::string& text, Number low, Number high, Number& value) {
    // Reading into 64 bits before the range test means that 40000 for a 16-bit number is refused,
    // not wrapped to a negative one. The test on last refuses anything after the digits, and value
    // stays as it was on failure.
    std::int64_t read = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, read);
    if (text.empty() || error != std::errc() || last != end || read < low || read > high) {
        return 0;
    }
    value = static_cast<Number>(read);
    return 1;
}

// The text after "word ", split at blanks into exactly count words.
int Words(const std::string& line, const std::string& word, std::size_t count,
          std::vector<std::string>& words) {
    if (line.compare(0, word.size() + 1, word + " ") != 0) {
        return 0;
    }
    words.clear();
    std::size_t start = word.size() + 1;
    // Two blanks in a row give an empty word, which ReadNumber then refuses. "book 300 17" gives
    // "300" and "17".
    for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos;) {
        words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    words.push_back(line.substr(start));
    return words.size() == count ? 1 : 0;
}

// "K/N".
int ParseShardName(const std::string& text, ShardHeader& header) {
    // The count is read first because it is the upper limit for the index: "3/2" is refused.
    const std::size_t slash = text.find('/');
    return slash != std::string::npos &&
                   ReadNumber<std::int32_t>(text.substr(slash + 1), 1, MaxShardCount,
                                            header.Count) == 1 &&
                   ReadNumber<std::int32_t>(text.substr(0, slash), 1, header.Count, header.Index) ==
                       1
               ? 1
               : 0;
}

// The caller must have made sure of five lines. After a failure header may be partly filled and is
// not to be used.
int ParseHeader(const std::vector<std::string>& lines, ShardHeader& header, std::int32_t& records) {
    std::vector<std::string> book;
    std::vector<std::string> depth;
    std::vector<std::string> shard;
    std::vector<std::string> count;
    if (lines[0] != FormatLine || Words(lines[1], "book", 2, book) == 0 ||
        Words(lines[2], "depth", 1, depth) == 0 || Words(lines[3], "shard", 1, shard) == 0 ||
        Words(lines[4], "records", 1, count) == 0) {
        return 0;
    }
    return ReadNumber<std::int64_t>(book[0], 0, std::numeric_limits<std::int64_t>::max(),
                                    header.BookBytes) == 1 &&
                   ReadNumber<std::uint32_t>(book[1], 0, std::numeric_limits<std::uint32_t>::max(),
                                             header.BookChecksum) == 1 &&
                   ReadNumber<std::int16_t>(depth[0], 1, MaxDepth, header.Depth) == 1 &&
                   ParseShardName(shard[0], header) == 1 &&
                   ReadNumber<std::int32_t>(count[0], 0, MaxRecords, records) == 1
               ? 1
               : 0;
}

// "NUMBER VALUE REFUSED LINE": a refused line's value is 9999, any other's is not.
int ParseResult(const std::string& text, std::int32_t after, ShardResult& result) {
    // Only the first three blanks separate fields, since the variation's text has a blank of its
    // own: "12 35 0 e2e4 35" is record 12, value 35, not refused, line "e2e4 35". A missing blank
    // carries npos through to c, so one test covers all three.
    const std::size_t a = text.find(' ');
    const std::size_t b = a == std::string::npos ? a : text.find(' ', a + 1);
    const std::size_t c = b == std::string::npos ? b : text.find(' ', b + 1);
    std::int16_t value = 0;
    std::int16_t refused = 0;
    if (c == std::string::npos ||
        ReadNumber<std::int32_t>(text.substr(0, a), after + 1, MaxRecords, result.Record) == 0 ||
        ReadNumber<std::int16_t>(text.substr(a + 1, b - a - 1),
                                 std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max(), value) == 0 ||
        ReadNumber<std::int16_t>(text.substr(b + 1, c - b - 1), 0, book::MaxLineLength, refused) ==
            0 ||
        Unescape(text.substr(c + 1), result.Line) == 0) {
        return 0;
    }
    if ((refused > 0) != (value == book::NotEvaluated)) {
        return 0;
    }
    // In memory a refused line has the value 0, as EvaluateLine returns it; 9999 stands for it
    // only in the text. The typed zero keeps the expression 16 bits wide, as the braces allow no
    // narrowing.
    result.Result = {refused > 0 ? std::int16_t{0} : value, refused};
    return 1;
}

}  // namespace

// This is the CRC of the POSIX cksum command: it starts at 0, takes the length after the data,
// lowest byte first, and inverts the result. A book of 300 bytes adds 0x2c and 0x01. Without the
// length, zero bytes at the start would not count, because they leave a crc of 0 unchanged.
std::uint32_t BookChecksum(const std::string& bytes) {
    std::uint32_t crc = 0;
    for (const char c : bytes) {
        crc = AddByte(crc, static_cast<std::uint8_t>(c));
    }
    for (std::uint64_t n = bytes.size(); n != 0; n >>= ByteBits) {
        crc = AddByte(crc, static_cast<std::uint8_t>(n & ByteMask));
    }
    return ~crc;
}

// CheckResults and VerifyShard compare this text, so it has to come out the same for the same
// moves and result on every host.
std::string ShardResultLine(const std::string& lineText, const LineEvaluation& result) {
    const int value = result.RefusedAt > 0 ? book::NotEvaluated : result.Value;
    return rules::LowerCaseText(lineText) + " " + std::to_string(value);
}

// The results must already be in ascending record order, as ShareOf deals them, because ParseShard
// refuses any other.
std::string FormatShard(const ShardFile& shard) {
    const ShardHeader& h = shard.Header;
    std::string text = std::string(FormatLine) + "\n";
    text += "book " + std::to_string(h.BookBytes) + " " + std::to_string(h.BookChecksum) + "\n";
    text += "depth " + std::to_string(h.Depth) + "\n";
    text += "shard " + std::to_string(h.Index) + "/" + std::to_string(h.Count) + "\n";
    text += "records " + std::to_string(shard.Results.size()) + "\n";
    for (const ShardResult& r : shard.Results) {
        const int value = r.Result.RefusedAt > 0 ? book::NotEvaluated : r.Result.Value;
        text += std::to_string(r.Record) + " " + std::to_string(value) + " " +
                std::to_string(r.Result.RefusedAt) + " " + Escape(r.Line) + "\n";
    }
    return text;
}

int ParseShard(const std::string& bytes, ShardFile& shard, std::string& fault) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(bytes.substr(start, end - start));
    }
    std::int32_t records = 0;
    if (lines.size() < HeaderLines || ParseHeader(lines, shard.Header, records) == 0) {
        fault = platform::Tr(NoHeaderText);
        return 0;
    }
    // After the loop start lies behind the last line end, so a difference from the size means a
    // last line that was cut off. The line count catches a file cut exactly between two lines.
    if (start != bytes.size() || lines.size() != HeaderLines + static_cast<std::size_t>(records)) {
        fault = platform::Format(platform::Tr(NotWholeText), records);
        return 0;
    }
    // The space is taken only now, when the announced number is known to match the lines present.
    shard.Results.assign(static_cast<std::size_t>(records), {});
    std::int32_t last = 0;
    for (std::size_t k = 0; k < shard.Results.size(); ++k) {
        if (ParseResult(lines[HeaderLines + k], last, shard.Results[k]) == 0) {
            fault = platform::Format(platform::Tr(NoResultText), HeaderLines + k + 1);
            return 0;
        }
        last = shard.Results[k].Record;
    }
    return 1;
}

}  // namespace shell

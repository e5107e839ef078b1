/*
 * Reads a gettext catalogue held in memory without copying its texts. ReadMoFile finds the byte
 * order from the first word, checks the header and both tables against the size, and then has
 * MoReader fetch each pair as views into the bytes. One bad entry refuses the whole file and
 * leaves the list empty.
 */
#include "platform/mo_file.h"

#include <cstdint>

namespace platform {

namespace {

constexpr std::uint32_t MoMagic = 0x950412de;
constexpr std::uint32_t MoMagicSwapped = 0xde120495;
constexpr std::uint32_t MaxMajorRevision = 1;
constexpr std::size_t HeaderWords = 5;  // magic, revision, count, originals, translations
constexpr std::size_t WordBytes = 4;
constexpr std::size_t EntryBytes = 2 * WordBytes;  // length, offset

struct MoReader {
    const std::string& Bytes;
    bool BigEndian;

    // Needs four bytes from at onwards, which the size checks in ReadMoFile ensure for the header
    // and the tables.
    std::uint32_t Word(std::size_t at) const {
        std::uint32_t w = 0;
        for (std::size_t i = 0; i < WordBytes; ++i) {
            // Takes the highest byte first, which is the last one in little-endian order: DE 12 04
            // 95 gives 0x950412de.
            const std::size_t k = BigEndian ? i : WordBytes - 1 - i;
            w = (w << 8) | static_cast<std::uint8_t>(Bytes[at + k]);
        }
        return w;
    }

    // The text of table entry i at table offset; 0 when it lies beyond the end.
    int Text(std::uint32_t table, std::uint32_t i, std::string_view& text) const {
        const std::uint64_t entry = table + static_cast<std::uint64_t>(i) * EntryBytes;
        const std::uint32_t length = Word(entry);
        // Held in 64 bits so that start + length cannot wrap round: 0xFFFFFFF0 + 0x20 stays beyond
        // the end.
        const std::uint64_t start = Word(entry + WordBytes);
        // The text's closing zero byte must be inside the file too.
        if (start + length >= Bytes.size() || Bytes[start + length] != '\0') {
            return 0;
        }
        text = std::string_view(Bytes).substr(start, length);
        text = text.substr(0, text.find('\0'));  // a plural's first form
        return 1;
    }
};

}  // namespace

int ReadMoFile(const std::string& bytes, std::vector<MoEntry>& entries) {
    entries.clear();
    if (bytes.size() < HeaderWords * WordBytes) {
        return 0;
    }
    MoReader reader{bytes, false};
    if (reader.Word(0) == MoMagicSwapped) {
        reader.BigEndian = true;
    } else if (reader.Word(0) != MoMagic) {
        return 0;
    }
    const std::uint32_t count = reader.Word(2 * WordBytes);
    const std::uint32_t originals = reader.Word(3 * WordBytes);
    const std::uint32_t translations = reader.Word(4 * WordBytes);
    // In 32 bits a count of 0x20000000 would give 0 here and pass the size test.
    const std::uint64_t tableBytes = static_cast<std::uint64_t>(count) * EntryBytes;
    if (reader.Word(WordBytes) >> 16 > MaxMajorRevision || originals + tableBytes > bytes.size() ||
        translations + tableBytes > bytes.size()) {
        return 0;
    }
    // The checks above bound count by the file's size, so a false count cannot ask for a huge
    // reservation.
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        MoEntry entry;
        if (!reader.Text(originals, i, entry.Id) || !reader.Text(translations, i, entry.Text)) {
            entries.clear();
            return 0;
        }
        entries.push_back(entry);
    }
    return 1;
}

}  // namespace platform

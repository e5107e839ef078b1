// Reading PGN as other programs write it: tags, moves, comments with clock times; variations,
// NAGs, move numbers and annotation signs are passed over. A text is read one game at a time,
// a file a buffer at a time, so that finding a game in a file of any size costs one game.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace record {

// What broke a game's text, so that the game is refused instead of loaded in part.
enum class PgnDamage : std::int16_t {
    None,
    OpenVariation,  // a variation not closed before a tag section, the result or the end
    OpenComment,    // a comment not closed before a tag section or the end
    OpenTagString,  // a tag's string not closed on its line
};

struct PgnGame {
    std::vector<std::pair<std::string, std::string>> Tags;
    std::vector<std::string> Moves;       // as written: e4, Nf3, O-O, e2e4, 0-0-0, exd6e.p., --
    std::vector<std::int32_t> MoveTimes;  // hundredths from %emt or %clk after each move; -1 none
    bool ClockTimes = false;              // the times are %clk readings, not %emt spans
    PgnDamage Damage = PgnDamage::None;   // the first fault of the game's text
};

inline constexpr std::size_t PgnBufferSize = 65536;  // bytes read from a file at a time

// A text being read: a whole string, or a file read into Buffer a part at a time.
struct PgnText {
    std::FILE* File = nullptr;  // null: Buffer is the whole text
    std::string Buffer;
    std::size_t At = 0;         // the next character in Buffer; the one before it stays there
    std::int64_t Consumed = 0;  // characters of the text before Buffer
    std::int64_t Start = 0;     // where the text begins, after a byte-order mark
    bool ReadFailed = false;    // the file could not be read to its end
};

// The text from its start, a UTF-8 byte-order mark passed over.
void OpenPgnText(PgnText& text, const std::string& whole);
void OpenPgnFile(PgnText& text, std::FILE* file);  // the caller closes the file afterwards
// The next game of the text: 1 read into game, 0 none left (or ReadFailed).
int ReadPgnGame(PgnText& text, PgnGame& game);
// The next game passed over with nothing of it kept: 1 passed, 0 none left (or ReadFailed).
int SkipPgnGame(PgnText& text);
std::int64_t PgnPosition(const PgnText& text);  // where the next game is looked for
// Reading goes on from a position that PgnPosition gave: 1, or 0 when the file refused it.
int SeekPgnText(PgnText& text, std::int64_t position);
// All games of a text, in order; a plain move list is one game.
std::vector<PgnGame> ReadPgnGames(const std::string& text);
std::string TagValue(const PgnGame& game, const std::string& name);  // empty when missing

}  // namespace record

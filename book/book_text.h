// Variation text to book records and back: the form that "IB" and "BEWERTE" write, one
// variation a line (moves in lower case, 4 characters each, a blank, a whole number).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "book/book_file.h"

namespace book {

inline constexpr int MaxLineHalfMoves = 63;  // what a 255-character LineText holds
inline constexpr std::int32_t MaxBookRecords = 65535;

bool IsLevelOrEmptyLine(const std::string& line);  // empty, "Suchtiefe: ..." or "Zeit pro Zug: ..."
bool IsErrorLine(const std::string& line);         // "### Fehler ...", the head of an error block
int ParseVariationLine(const std::string& line, BookRecord& record);  // 1 parsed, 0 bad form
int RefusedHalfMove(const std::string& lineText);  // played from a new game: 0 legal, else k
// Every variation of the text, checked, merged and sorted so that lines with a common
// beginning lie together; a refused line adds its message, with its number, to errors and
// the others are kept. 1 when there were none.
int ReadVariationText(std::istream& in, std::vector<BookRecord>& records,
                      std::vector<std::string>& errors);
// The book file made anew, or on a failure left as it was; 1 written.
int WriteBookFile(const std::string& path, const std::vector<BookRecord>& records);
int WriteVariationText(const std::string& bookPath, std::ostream& out);  // 1 written, 0 unreadable

}  // namespace book

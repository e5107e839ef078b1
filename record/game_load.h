// Games and positions loaded as the game: from a PGN file or text, or a FEN. A refused one
// leaves the game as it was and says why in the information panel and on stderr.
#pragma once

#include <cstdint>
#include <string>

namespace record {

inline constexpr std::int32_t LastGame = -1;  // the number that asks for a text's last game

// The number-th game of the text (1 the first, or LastGame), played to its end: 1 loaded.
// From a file (fromFile) its half-moves count as kept already.
int LoadGameText(const std::string& text, std::int32_t number, const std::string& source,
                 bool fromFile);
// The same from a file read a buffer at a time: the games before it are counted, not kept.
int LoadGameFile(const std::string& path, std::int32_t number);
int RefuseLoad(const std::string& text);     // says why a load is refused, as the loader does: 0
int LoadFen(const std::string& text);        // the position set up as a new game: 1 set up
bool LooksLikeFen(const std::string& text);  // six fields, the first with seven '/'
void LoadLastGame();                         // "LP": the last game of the game file, to go on with
void CopyGame();                             // Ctrl+C: the game as PGN onto the clipboard
void PasteGame();  // Ctrl+V: a FEN sets up that position, a PGN or a move list is loaded

}  // namespace record

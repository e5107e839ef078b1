// The opening book: one file of 258-byte records, read record by record, never held in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace book {

extern bool BookOpen;                   // the book file is open
extern bool OutOfBook;                  // the game has left the book for good
extern std::string CurrentBookLine;     // the line the game follows
extern std::int32_t RecordCount;        // records in the open book, taken when it was opened
extern std::int32_t CurrentLineNumber;  // record of CurrentBookLine, counted from 1
extern std::FILE* BookFile;             // the open book, or null
extern std::string BookFileName;        // the book the computer uses ("WB")

bool OpenBook();   // opens BookFileName (current directory first, then the data directory)
void CloseBook();  // closes the file and marks the game out of book
void ResetBook();  // as at start-up: no file open, no line, the game in book; draws nothing
std::string NextBookMove();  // the next book move as 4 characters, or empty: the book has none
int FindBookLine();  // best line beginning with the game into CurrentBookLine; 0 read failure
void ChooseBook();   // the dialogue behind "WB"
void BookMoveRefused(const std::string& move);  // "Buchfehler" shown, and the book closed
void ShowBookMove();  // after the book's move was played: "Eröffnungsbuch" and its continuation

}  // namespace book

// The opening book: one file of 258-byte records, read record by record.
#pragma once

#include <string>

namespace book {

extern bool BookOpen;               // the book file is open
extern bool OutOfBook;              // the game has left the book for good
extern std::string CurrentBookLine;  // the line the game follows

bool OpenBook();
void CloseBook();  // closes the file and marks the game out of book
std::string NextBookMove();
void ChooseBook();  // the dialogue behind "WB"
int PlayBookMove();  // the computer's book step: 1 a book move was played, 0 search instead

}  // namespace book

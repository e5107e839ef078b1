// Stand-ins until the opening book lands; each goes when its real definition arrives.
#include "book/book.h"
#include "book/book_building.h"

namespace book {
bool BookOpen;
bool OutOfBook;
std::string CurrentBookLine;
bool OpenBook() { return false; }
void CloseBook() { BookOpen = false; OutOfBook = true; }
std::string NextBookMove() { return {}; }
void ChooseBook() {}
int PlayBookMove() { return 0; }
void AppendGameLine() {}
void EvaluateBookFile() {}
}  // namespace book

// Stand-ins until the game record lands; each goes when its real definition arrives.
#include "record/move_list.h"
#include "record/printer_log.h"
#include "record/take_back.h"

namespace record {
void ListAddMove(const rules::Move&) {}
void ListTakeBack(int, rules::Side) {}
void PrintMove(const rules::Move&) {}
void PrintTakeBack() {}
void PrintPosition() {}
void TakeBack() {}
void ReplayForward() {}
}  // namespace record

// Stand-ins until the rules land; each goes when its real definition arrives.
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/movegen.h"
#include "rules/notation.h"
#include "rules/record_move.h"

namespace rules {
std::int16_t PlayMoveText(const std::string&) {
    return 0;
}
Square ParseSquare(const std::string&) {
    return 0;
}
std::string LowerCaseText(const std::string& text) {
    return text;
}
std::string SquareName(Square, bool) {
    return "a1";
}
std::string MoveNotation(Move) {
    return {};
}
void RecordAndCheckDraw(std::int16_t, std::int16_t, int) {}
}  // namespace rules

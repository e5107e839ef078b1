// Stand-ins until the engine lands; each goes when its real definition arrives.
#include "engine/evaluate.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/think.h"

namespace engine {
std::int16_t InCheck;
std::int16_t Evaluate(std::int16_t, std::int16_t, rules::Side) { return 0; }
std::int32_t NodeCount;
std::int32_t PollNodeCount;
std::uint8_t AbortFlag;
std::int16_t DepthLimit;
MovePair Killers[rules::MaxPly][2];
// Static storage starts as zero, and From 0 ends a line, so the best line reads as empty until
// something is stored in it.
MovePair PrincipalVariation[rules::MaxPly][rules::MaxPly];
std::int16_t Search(std::int16_t, std::int16_t, std::int16_t) { return 0; }
// -1 means that no move is left, so a loop over the picks ends before its first move.
int PickNextMove() { return -1; }
void UpdateBestLine(int) {}
void ClearSearchTables() {}
std::int16_t LastScore;
rules::Move SavedBest;
std::int32_t ThinkStart;
void Think() {}
void ShowScore(std::int16_t, int, int, int, int, std::uint8_t, std::uint8_t) {}
}  // namespace engine

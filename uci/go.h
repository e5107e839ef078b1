// The engine's UCI commands: go with every limit of the protocol, stop, setoption, eval,
// bench; info lines while thinking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uci {

extern bool OwnBook;  // "setoption name OwnBook": the computer asks the book first

void RegisterEngineCommands();
std::string UciScore(std::int16_t score);  // "cp 35", "mate 2", "mate -1"
// From the side's remaining time, increment and moves to go (0: unknown), all in
// milliseconds: the average time per move in hundredths.
std::int32_t AverageMoveTime(std::int32_t remaining, std::int32_t increment,
                             std::int32_t movesToGo);
void BenchCommand(const std::vector<std::string>& words);

}  // namespace uci

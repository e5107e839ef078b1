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

// The settings a go or a bench changes for its think, put back when it is over.
struct ThinkSettings {
    std::uint8_t LevelMode;
    std::int16_t SearchDepth;
    std::int32_t MoveTime;
    bool InfoOn;
    bool BookEnabled;
};
ThinkSettings SaveThinkSettings();
void RestoreThinkSettings(const ThinkSettings& settings);

}  // namespace uci

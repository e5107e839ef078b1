// The engine's UCI commands: go with every limit of the protocol, stop, eval, bench; the info
// lines while thinking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uci {

void RegisterEngineCommands();
std::string UciScore(std::int16_t score);  // "cp 35", "mate 2", "mate -1"
void BenchCommand(const std::vector<std::string>& words);
void ResetGo();  // no go seen: its limits, plan and reported line as at start-up

// The settings a go or a bench changes for its think, put back when it is over.
struct ThinkSettings {
    std::uint8_t LevelMode;
    std::int16_t SearchDepth;
    std::int32_t MoveTime;
    bool InfoOn;
    bool BookEnabled;
    std::int16_t Strength;
    bool StrengthOnClock;
};
ThinkSettings SaveThinkSettings();
void RestoreThinkSettings(const ThinkSettings& settings);

}  // namespace uci

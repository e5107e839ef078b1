// The computer's level: a fixed depth, a fixed or an average time per move, analysis, or a
// strength on the Elo ladder; set by the dialogs "ST", "FZ", "DZ", "ELO" and by "AS", named in
// the information panel.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

inline constexpr std::uint8_t LevelFixedDepth = 0;
inline constexpr std::uint8_t LevelFixedTime = 1;
inline constexpr std::uint8_t LevelAverageTime = 2;
inline constexpr std::uint8_t LevelAnalysis = 3;
inline constexpr std::uint8_t LevelElo = 4;         // the strong search at the ladder's Strength
inline constexpr std::int16_t MaxSearchDepth = 30;  // the depth limit of the time levels

extern std::uint8_t LevelMode;    // LevelFixedDepth .. LevelAnalysis
extern std::int16_t SearchDepth;  // depth limit of the search, at most MaxSearchDepth
extern std::int32_t MoveTime;     // hundredths of a second for the two time modes
// The level modes before LevelElo play the classic search: Strength is 0 there.

std::string LevelText();  // the level as the information panel names it; empty for no mode
void ShowLevel();         // the level text in its field
void AskDepth();          // "ST"
void AskFixedTime();      // "FZ"
void AskAverageTime();    // "DZ"
void AskElo();            // "ELO"
void ChooseAnalysis();    // "AS"

}  // namespace engine

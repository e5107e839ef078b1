#include "engine/level.h"

#include "engine/ladder.h"
#include "screen/dialogs.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace engine {

std::uint8_t LevelMode;
std::int16_t SearchDepth;
std::int32_t MoveTime;

namespace {

constexpr char DepthPrompt[] = "Tiefe [1..30]:";
constexpr char FixedTimePrompt[] = "feste Zeit/Zug:";
constexpr char AverageTimePrompt[] = "\xED-Zeit/Zug:";  // 0xED: the sign for an average
constexpr std::int32_t MaxSeconds = 9999;

void SetTimeLevel(std::int32_t seconds, std::uint8_t mode) {
    SearchDepth = MaxSearchDepth;
    MoveTime = seconds * 100;
    LevelMode = mode;
    Strength = 0;
}

}  // namespace

std::string LevelText() {
    switch (LevelMode) {
        case LevelFixedDepth:
            return "Suchtiefe " + std::to_string(SearchDepth);
        case LevelFixedTime:
            return std::to_string(MoveTime / 100) + " s/Zug (fest)";
        case LevelAverageTime:
            return std::to_string(MoveTime / 100) + " s/Zug (Durchschnitt)";
        case LevelAnalysis:
            return "Analyse";
        case LevelElo:
            return "Elo " + std::to_string(Strength);
        default:
            return {};
    }
}

void ShowLevel() {
    const std::string text = LevelText();
    if (!text.empty()) {
        screen::TextField(screen::LevelField, text, screen::StylePlain);
    }
}

void AskDepth() {
    std::int32_t depth = 0;
    if (screen::AskNumber(DepthPrompt, MaxSearchDepth, depth)) {
        SearchDepth = static_cast<std::int16_t>(depth);
        LevelMode = LevelFixedDepth;
        Strength = 0;
    }
    ShowLevel();
}

void AskFixedTime() {
    std::int32_t seconds = 0;
    if (screen::AskNumber(FixedTimePrompt, MaxSeconds, seconds)) {
        SetTimeLevel(seconds, LevelFixedTime);
    }
    ShowLevel();
}

void AskAverageTime() {
    std::int32_t seconds = 0;
    if (screen::AskNumber(AverageTimePrompt, MaxSeconds, seconds)) {
        SetTimeLevel(seconds, LevelAverageTime);
    }
    ShowLevel();
}

void AskElo() {
    std::int32_t elo = 0;
    const std::string prompt =
        "Elo [" + std::to_string(LeastElo) + ".." + std::to_string(MostElo) + "]:";
    if (screen::AskNumberIn(prompt, LeastElo, MostElo, elo)) {
        Strength = static_cast<std::int16_t>(elo);
        StrengthOnClock = false;
        SearchDepth = MaxSearchDepth;
        LevelMode = LevelElo;
    }
    ShowLevel();
}

void ChooseAnalysis() {
    SearchDepth = MaxSearchDepth;
    LevelMode = LevelAnalysis;
    Strength = 0;
    ShowLevel();
}

}  // namespace engine

#include "engine/level.h"

#include "engine/ladder.h"
#include "platform/text_catalog.h"
#include "screen/dialogs.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace engine {

std::uint8_t LevelMode;
std::int16_t SearchDepth;
std::int32_t MoveTime;

namespace {

// The typed number (up to 5 digits) follows a prompt in the command field: 16 characters leave
// it room.
// TRANSLATORS: width 16, asks for the search depth
constexpr char DepthPrompt[] = N_("Tiefe [1..30]:");
// TRANSLATORS: width 16, asks for the seconds of every move
constexpr char FixedTimePrompt[] = N_("feste Zeit/Zug:");
// TRANSLATORS: width 16, asks for the seconds a move takes on average; 0xED is the average sign
constexpr char AverageTimePrompt[] = N_("\xED-Zeit/Zug:");
// TRANSLATORS: width 13, the two numbers (800 and 2000) take 3 more
constexpr char EloPrompt[] = N_("Elo [%d..%d]:");

// The level field holds 26 characters; a depth takes 2 digits, seconds and Elo up to 4.
// TRANSLATORS: width 26
constexpr char DepthLevelText[] = N_("Suchtiefe %d");
// TRANSLATORS: width 24, the same seconds every move
constexpr char FixedTimeLevelText[] = N_("%d s/Zug (fest)");
// TRANSLATORS: width 24, the seconds a move takes on average
constexpr char AverageTimeLevelText[] = N_("%d s/Zug (Durchschnitt)");
// TRANSLATORS: width 26, the computer thinks until a key is pressed
constexpr char AnalysisLevelText[] = N_("Analyse");
// TRANSLATORS: width 24, a playing strength on the Elo scale
constexpr char EloLevelText[] = N_("Elo %d");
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
            return platform::Format(platform::Tr(DepthLevelText), SearchDepth);
        case LevelFixedTime:
            return platform::Format(platform::Tr(FixedTimeLevelText), MoveTime / 100);
        case LevelAverageTime:
            return platform::Format(platform::Tr(AverageTimeLevelText), MoveTime / 100);
        case LevelAnalysis:
            return platform::Tr(AnalysisLevelText);
        case LevelElo:
            return platform::Format(platform::Tr(EloLevelText), Strength);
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
    if (screen::AskNumber(platform::Tr(DepthPrompt), MaxSearchDepth, depth)) {
        SearchDepth = static_cast<std::int16_t>(depth);
        LevelMode = LevelFixedDepth;
        Strength = 0;
    }
    ShowLevel();
}

void AskFixedTime() {
    std::int32_t seconds = 0;
    if (screen::AskNumber(platform::Tr(FixedTimePrompt), MaxSeconds, seconds)) {
        SetTimeLevel(seconds, LevelFixedTime);
    }
    ShowLevel();
}

void AskAverageTime() {
    std::int32_t seconds = 0;
    if (screen::AskNumber(platform::Tr(AverageTimePrompt), MaxSeconds, seconds)) {
        SetTimeLevel(seconds, LevelAverageTime);
    }
    ShowLevel();
}

void AskElo() {
    std::int32_t elo = 0;
    const std::string prompt = platform::Format(platform::Tr(EloPrompt), LeastElo, MostElo);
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

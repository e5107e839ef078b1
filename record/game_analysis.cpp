#include "record/game_analysis.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "devices/sound.h"
#include "engine/analysis.h"
#include "engine/score.h"
#include "engine/search_info.h"
#include "platform/clock.h"
#include "platform/text_catalog.h"
#include "record/move_list.h"
#include "rules/fen.h"
#include "rules/game_snapshot.h"
#include "rules/san.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace record {

PositionNote PositionNotes[rules::GameRecordSize + 1];
bool AnalysingGame = false;

namespace {

// TRANSLATORS: width 11, the search panel's hint; %s is the move, up to 7 characters
inline constexpr char HintText[] = N_("Tipp: %s");
// TRANSLATORS: width 76, the message row while PA runs: position k of n (up to 3 digits each)
inline constexpr char ProgressText[] = N_("Analyse: Stellung %d von %d");
// The summaries fit the message row (78 characters) for 501 positions and the largest losses.
inline constexpr char DoneText[] =
    // TRANSLATORS: width 72, PA's summary: positions done/all, each side's average loss (the four
    // numbers take up to 14 characters)
    N_("Analyse: %d/%d Stellungen, Verlust (cp) Wei\xE1 %d, Schwarz %d");  // "Weiß"
inline constexpr char StoppedText[] =
    // TRANSLATORS: width 72, the same when a key stopped PA early
    N_("Analyse abgebrochen: %d/%d Stellungen, Verlust (cp) Wei\xE1 %d, Schwarz %d");
// The game file's comments are ASCII, as other programs read them.
// TRANSLATORS: ASCII, the game file's closing comment after PA: each side's average loss (cp)
inline constexpr char AverageCommentText[] = N_("Mittlerer Verlust (cp): Weiss %d, Schwarz %d");
// TRANSLATORS: ASCII, the game file's comment for a hint: the move in SAN, its score (white's)
inline constexpr char HintCommentText[] = N_("Tipp: %s (%s)");
inline constexpr int MarkCount = 3;
inline constexpr int HundredthsPerPawn = 100;

rules::GameSnapshot Saved;  // the game as it stands while its positions are searched

struct Mark {
    std::int16_t Loss;
    const char* Text;
    const char* Nag;
};
constexpr Mark Marks[MarkCount] = {
    {BlunderLoss, "??", "$4"}, {MistakeLoss, "?", "$2"}, {DubiousLoss, "?!", "$6"}};

// The side to move in the position after half-move k.
rules::Side SideAt(int k) {
    return k % 2 == 0 ? rules::StartSide : static_cast<rules::Side>(-rules::StartSide);
}

int Capped(int score) {
    return std::clamp<int>(score, -MateCap, MateCap);
}

const Mark* MarkOf(int k) {
    const std::int16_t loss = MoveLoss(k);
    for (const Mark& mark : Marks) {
        if (loss >= mark.Loss) {
            return &mark;
        }
    }
    return nullptr;
}

// "12.34" or "-0.05": a score in pawns with two decimals.
std::string PawnText(int score) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%d.%02d", score < 0 ? "-" : "",
                  std::abs(score) / HundredthsPerPawn, std::abs(score) % HundredthsPerPawn);
    return text;
}

std::string MateText(int whiteScore, rules::Side toMove) {
    const int own = toMove == rules::White ? whiteScore : -whiteScore;
    const int moves =
        own > 0 ? (engine::MateValue - own + 1) / 2 : (engine::MateValue + own - 1) / 2;
    const bool whiteMates = whiteScore > 0;
    std::string text = whiteMates ? "#" : "#-";
    text += std::to_string(moves);
    return text;
}

void ShowProgress(int k, int n) {
    screen::ShowMessage(platform::Format(platform::Tr(ProgressText), k + 1, n + 1));
}

// The average loss of one side's analysed half-moves; false when it has none.
bool AverageLoss(rules::Side side, int& average) {
    int sum = 0;
    int count = 0;
    for (int k = 1; k <= rules::HistoryIndex; ++k) {
        const std::int16_t loss = MoveLoss(k);
        if (loss >= 0 && SideAt(k - 1) == side) {
            sum += loss;
            ++count;
        }
    }
    average = count > 0 ? (sum + count / 2) / count : 0;
    return count > 0;
}

// Position k searched: false when the search was stopped before its limit.
bool AnalyseAt(int k, std::int16_t depth, std::int32_t time) {
    const engine::Verdict verdict = engine::AnalysePosition(depth, time);
    if (!verdict.Complete) {
        return false;
    }
    PositionNote& note = PositionNotes[k];
    note.Analysed = true;
    note.Score = rules::SideToMove == rules::White ? verdict.Score
                                                   : static_cast<std::int16_t>(-verdict.Score);
    note.Best = verdict.Best;
    return true;
}

// Positions 0 .. Saved.HistoryIndex, replayed from the start; the number searched.
int AnalysePositions() {
    std::int16_t depth = 0;
    std::int32_t time = 0;
    engine::LevelLimit(depth, time);
    const int n = Saved.HistoryIndex;
    for (int k = 0; k <= n; ++k) {
        ShowProgress(k, n);
        if (k > 0 && rules::MakeLegalMove(Saved.GameRecord[k]) == 0) {
            return k;
        }
        if (!AnalyseAt(k, depth, time)) {
            return k;
        }
    }
    return n + 1;
}

}  // namespace

void ResetGameAnalysis() {
    std::fill(std::begin(PositionNotes), std::end(PositionNotes), PositionNote{});
    AnalysingGame = false;
}

void ForgetNotesFrom(int k) {
    std::fill(PositionNotes + std::max(k, 0), std::end(PositionNotes), PositionNote{});
}

std::int16_t MoveLoss(int k) {
    if (k < 1 || k > rules::GameRecordSize) {
        return -1;
    }
    const PositionNote& before = PositionNotes[k - 1];
    const PositionNote& after = PositionNotes[k];
    if (!before.Analysed || !after.Analysed) {
        return -1;
    }
    if (rules::SameMove(before.Best, rules::GameRecord[k])) {
        return 0;
    }
    const int sign = SideAt(k - 1) == rules::White ? 1 : -1;
    const int loss = sign * (Capped(before.Score) - Capped(after.Score));
    return static_cast<std::int16_t>(std::max(loss, 0));
}

std::string MoveMark(int k) {
    const Mark* mark = MarkOf(k);
    return mark != nullptr ? mark->Text : "";
}

std::string MoveNag(int k) {
    const Mark* mark = MarkOf(k);
    return mark != nullptr ? mark->Nag : "";
}

std::string EvalCommand(int k) {
    const PositionNote& note = PositionNotes[k];
    if (!note.Analysed || note.Best.From == 0) {
        return "";
    }
    const bool mate = std::abs(note.Score) > engine::MateBound;
    return "[%eval " + (mate ? MateText(note.Score, SideAt(k)) : PawnText(note.Score)) + "]";
}

std::string AverageLossText() {
    int white = 0;
    int black = 0;
    const bool any = AverageLoss(rules::White, white);
    if (!AverageLoss(rules::Black, black) && !any) {
        return "";
    }
    return platform::Format(platform::Tr(AverageCommentText), white, black);
}

std::string HintComment(int k) {
    const PositionNote& note = PositionNotes[k];
    if (note.Hint.empty()) {
        return "";
    }
    const rules::Side side = SideAt(k);
    const int white = side == rules::White ? note.HintScore : -note.HintScore;
    const bool mate = std::abs(white) > engine::MateBound;
    const std::string score = mate ? MateText(white, side) : PawnText(white);
    return platform::Format(platform::Tr(HintCommentText), note.Hint.c_str(), score.c_str());
}

bool CappedScore(int k, std::int16_t& score) {
    score = static_cast<std::int16_t>(Capped(PositionNotes[k].Score));
    return PositionNotes[k].Analysed;
}

void AnalyseGame() {
    rules::SaveGameState(Saved);
    if (rules::SetUpStartPosition() == 0) {
        devices::Beep(devices::BeepError);
        return;
    }
    const int n = Saved.HistoryIndex;
    AnalysingGame = true;
    const int done = AnalysePositions();
    rules::RestoreGameState(Saved);
    AnalysingGame = false;
    RedrawMoveList();
    int white = 0;
    int black = 0;
    AverageLoss(rules::White, white);
    AverageLoss(rules::Black, black);
    rules::LastMoveStamp = platform::ClockNow();
    screen::ShowClocks();  // the polls showed the analysis' time running, which no side pays
    const char* summary = platform::Tr(done > n ? DoneText : StoppedText);
    screen::ShowMessage(platform::Format(summary, done, n + 1, white, black));
}

int GiveHint(std::string& text) {
    if (rules::GameOver) {
        return 0;
    }
    const engine::Verdict verdict = engine::AnalysePosition(0, engine::HintTime);
    if (verdict.Best.From == 0) {
        return 0;
    }
    // The root list still holds the search's moves until the SAN's generation overwrites it.
    screen::TextField(screen::SearchField,
                      platform::Format(platform::Tr(HintText), engine::RootMoveText(0).c_str()),
                      screen::StylePlain);
    PositionNote& note = PositionNotes[rules::HistoryIndex];
    note.Hint = rules::SanText(verdict.Best);
    note.HintScore = verdict.Score;
    engine::ShowEvaluation(verdict.Score);
    text = rules::MoveEntryText(verdict.Best);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return 1;
}

}  // namespace record

/*
 * Takes the program from reset modules to its exit code. ProgramMain resets the modules, keeps the
 * command line in StartArguments, opens the screen, shows the title and hands over to RunProgram,
 * which starts a game, draws the screen, loads what the command line names and stays in MainLoop
 * until that returns. The order matters: the reset empties StartArguments, so they are stored
 * after it, and they are loaded only once there is a screen to show the result.
 */
#include "shell/startup.h"

#include <charconv>
#include <cstdint>

#include "book/book.h"
#include "devices/mouse.h"
#include "devices/sound.h"
#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/think.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/text_catalog.h"
#include "record/game_analysis.h"
#include "record/game_file.h"
#include "record/game_load.h"
#include "record/game_move.h"
#include "record/move_list.h"
#include "record/printer_log.h"
#include "rules/game_state.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "screen/panels.h"
#include "shell/main_loop.h"

namespace shell {

namespace {

// Only marked for translation here; Tr looks the text up when it is shown, in the language then
// chosen.
inline constexpr char NoVgaText[] = N_("Keine VGA-Grafikkarte gefunden !");

// TRANSLATORS: width 78, the message row; %s is the game number as it was given
inline constexpr char NumberUnreadableText[] = N_("Partienummer unlesbar: \"%s\"");

std::vector<std::string> StartArguments;  // the command line, loaded once the screen is drawn

// A game number as digits alone, as large as a game count may be: 1 read. Whether the file has
// that game is the loader's to say.
int ReadGameNumber(const std::string& text, std::int32_t& number) {
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, number);
    // from_chars accepts a leading minus sign, so the first character is checked as well. "12" is
    // read; "-3", "12x" and an empty text are refused, and so is "3000000000", which does not fit
    // 32 bits.
    const bool digits = !text.empty() && text[0] >= '0' && text[0] <= '9';
    return digits && fault == std::errc() && stop == end ? 1 : 0;
}

}  // namespace

// The language is not among these settings: ResetProgram resets it with a call of its own, so this
// function alone leaves a chosen language in place.
void SetSettingDefaults() {
    devices::SoundOn = true;
    screen::ShowCoordinates = true;
    screen::BoardRotated = false;
    screen::BookEnabled = true;
    screen::InfoOn = true;
    screen::PrinterOn = 0;
    screen::ComputerOff = 0;
    engine::LevelMode = engine::LevelFixedTime;
    engine::Strength = 0;
    engine::SearchDepth = engine::MaxSearchDepth;
    engine::MoveTime = 1500;
    book::BookFileName = "tunier.fbk";
}

void ResetProgram() {
    platform::ResetLanguage();
    devices::MouseInit();
    screen::ThickBevel = true;
    SetSettingDefaults();
    book::ResetBook();
    rules::NewGame();
    engine::ResetEngine();
    record::LineOpen = 0;
    record::BookErrorAt = -1;
    record::ResetGameFile();
    platform::PrinterClose();
    CommandText.clear();
    PresetCommandText.clear();
    record::ResetGameAnalysis();
    record::GraphShown = false;
    CommandComplete = false;
    QuitRequested = false;
    QuitRefused = false;
    StartArguments.clear();
    platform::Randomize();
}

void LoadArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return;
    }
    // Only the first argument is tested, so a FEN must arrive as one argument with its blanks
    // inside it.
    if (record::LooksLikeFen(arguments[0])) {
        record::LoadFen(arguments[0]);
        return;
    }
    // Stays at LastGame when no number is given.
    std::int32_t number = record::LastGame;
    if (arguments.size() > 1 && ReadGameNumber(arguments[1], number) == 0) {
        record::RefuseLoad(
            platform::Format(platform::Tr(NumberUnreadableText), arguments[1].c_str()));
        return;
    }
    record::LoadGameFile(arguments[0], number);
}

int RunProgram() {
    record::StartNewGame();
    // Without the piece images the main loop is never entered; ProgramMain still closes the screen
    // and turns this 0 into exit code 1.
    if (!screen::LoadPieceImages()) {
        return 0;
    }
    screen::RedrawScreen();
    engine::ShowLevel();
    screen::ShowClocks();
    rules::RootSide = rules::SideToMove;
    screen::DrawSideMarker();
    LoadArguments(StartArguments);
    MainLoop();
    record::KeepGame();
    if (book::BookOpen) {
        book::CloseBook();
    }
    return 1;
}

int ProgramMain(const std::vector<std::string>& arguments) {
    ResetProgram();
    StartArguments = arguments;
    record::UseGamesFile();
    if (!platform::OpenScreen()) {
        platform::ConsoleWriteLine("");
        platform::ConsoleWriteLine(platform::Tr(NoVgaText));
        return 0;
    }
    // The break key is armed for the title screen alone.
    platform::ArmBreakKey(true);
    screen::TitleScreen(screen::VersionText, std::string(" - ") + screen::VersionYear);
    platform::ArmBreakKey(false);
    int ran = RunProgram();
    platform::CloseScreen();
    return ran ? 0 : 1;
}

}  // namespace shell

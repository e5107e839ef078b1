#include "shell/startup.h"

#include "book/book.h"
#include "platform/random.h"
#include "rules/game_state.h"
#include "rules/settings.h"

namespace shell {

void SetDefaults() {
    rules::SetSettingDefaults();
    book::BookOpen = false;
    platform::Randomize();
}

void RunProgram() {
    rules::NewGame();
}

int ProgramMain() {
    SetDefaults();
    return 0;
}

}  // namespace shell

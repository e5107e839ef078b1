/*
 * Adds the current game to the text of variations as one lower-case line, and reports a failed
 * append with a message and the error bell.
 */
#include "book/book_building.h"

#include "devices/sound.h"
#include "platform/files.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "screen/info_panels.h"

namespace book {

void RefuseFile(const std::string& name, const char* fault) {
    screen::ShowMessage(name + platform::Tr(fault));
    devices::Beep(devices::BeepError);
}

void AppendGameLine() {
    // 9999 is NotEvaluated: MergeLine lets it give way to a real value.
    const std::string line = rules::LowerCaseText(rules::GameMoveText) + " 9999\r\n";
    if (platform::AppendToFile(VariationTextName, line) == 0) {
        RefuseFile(VariationTextName, NotWrittenText);
    }
}

}  // namespace book

#include "book/book_building.h"

#include "rules/game_state.h"
#include "rules/move_entry.h"

namespace book {

void WriteTextLine(std::FILE* text, const std::string& line) {
    const std::string bytes = line + "\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), text);
}

void AppendGameLine() {
    std::FILE* text = std::fopen(VariationTextName, "ab");
    if (text == nullptr) {
        return;
    }
    WriteTextLine(text, rules::LowerCaseText(rules::GameMoveText) + " 9999");
    std::fclose(text);
}

}  // namespace book

// Engine test positions: game moves played from the start, or pieces on an empty board.
#pragma once

#include <cctype>
#include <cstring>
#include <string>

#include "engine/search.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "shell/startup.h"
#include "tests/rules/position_fixture.h"

namespace engine_test {

using rules_test::Sq;

// A fresh game with the engine's tables and settings as at program start.
inline void FreshGame() {
    shell::SetSettingDefaults();
    rules::NewGame();
    engine::ClearSearchTables();
}

// A fresh game, then "e2e4 e7e5 ..." played as game moves (stored for the repetition test as the
// draw rules do) and leaves the position at ply 0. Returns false at the first move that is not
// generated.
inline bool PlayGameMoves(const std::string& line) {
    FreshGame();
    for (std::size_t k = 0; k + 4 <= line.size(); k += 5) {
        const rules::Square from = Sq(line.substr(k, 2).c_str());
        const rules::Square to = Sq(line.substr(k + 2, 2).c_str());
        rules::CollapseRoot();
        rules::GenerateMoves(1);
        int found = -1;
        for (int i = rules::ListStart[0]; i < rules::ListStart[1] && found < 0; ++i) {
            if (rules::MoveStack[i].From == from && rules::MoveStack[i].To == to) {
                found = i;
            }
        }
        if (found < 0) {
            return false;
        }
        rules::MakeMove(found);
        rules::GameRecord[rules::HistoryIndex] = rules::MoveStack[found];
        for (std::size_t c = k; c < k + 4; ++c) {
            rules::GameMoveText += static_cast<char>(std::toupper(line[c]));
        }
        if (rules::ReversibleCount > 0 && rules::ReversibleCount < 50) {
            rules::SavePosition(rules::ReversibleCount);
        }
        rules::RootSide = rules::SideToMove;
    }
    rules::CollapseRoot();
    return true;
}

// The position at ply 0 seen as if it stood at ply p (the per-ply state copied up).
inline void RaiseToPly(int p) {
    rules::MaterialBalance[p] = rules::MaterialBalance[0];
    rules::NonPawnMaterial[p] = rules::NonPawnMaterial[0];
    rules::EpTarget[p] = rules::EpTarget[0];
    rules::Ply = static_cast<std::int16_t>(p);
}

}  // namespace engine_test

// Taking back and replaying half-moves of the game.
#pragma once

namespace record {

void TakeBack();       // the last half-move; nothing when no half-move has been played
void ReplayForward();  // the next recorded half-move; nothing when HistoryIndex is at ReplayEnd

}  // namespace record

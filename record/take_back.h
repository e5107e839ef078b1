// Taking back and replaying half-moves of the game.
#pragma once

namespace record {

void TakeBack();       // nothing when no half-move has been played
void ReplayForward();  // nothing when HistoryIndex has reached ReplayEnd

}  // namespace record

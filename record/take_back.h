// Taking back and replaying half-moves of the game.
#pragma once

namespace record {

void TakeBack();      // the last half-move; nothing when no half-move has been played
int ReplayForward();  // 1 the next recorded half-move was played; 0 at ReplayEnd or refused
// The replay buttons: up to count half-moves back or forward; replay stops at a refused one.
void TakeBackUpTo(int count);
void ReplayUpTo(int count);

}  // namespace record

// The PC loudspeaker: a square wave at a frequency, and delays.
#pragma once

namespace platform {

void Sound(int hertz);
void NoSound();
void Delay(int milliseconds);  // presents and pumps events meanwhile; advances a virtual clock
void Bell();                   // the console bell

}  // namespace platform

// The window backend's parts: keys from SDL events, the square-wave speaker.
#pragma once

#include <SDL.h>

namespace platform {

void SdlKeyDown(const SDL_KeyboardEvent& key, bool breakArmed);  // PC codes into KeyBuffer
void SdlTextInput(const char* utf8);                             // typed letters as code page 437

bool SdlAudioOpen();  // false: no sound device, the speaker stays silent
void SdlAudioClose();
void SdlSetTone(int hertz);           // 0 silent; sounds through the delays made meanwhile
void SdlToneDelay(int milliseconds);  // the program waits this long with the current tone
void SdlStartBell();

}  // namespace platform

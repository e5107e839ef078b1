// The window backend's parts: keys from SDL events, the scaling into the window, the
// square-wave speaker.
#pragma once

#include <SDL.h>

namespace platform {

void SdlKeyDown(const SDL_KeyboardEvent& key, bool breakArmed);  // PC codes into KeyBuffer
void SdlTextInput(const char* utf8);                             // typed letters as code page 437

void OpeningWindowSize(int& width, int& height);  // the largest that fits the desktop
void FitToWindow(SDL_Renderer* renderer);         // after the window's size changed
void CopyToWindow(SDL_Renderer* renderer, SDL_Texture* surface);
void ReleaseView();  // before the renderer goes
// The window pixel that SDL reports as screen pixel (x, y).
void ScreenToWindow(SDL_Renderer* renderer, int x, int y, int& windowX, int& windowY);

bool SdlAudioOpen();  // false: no sound device, the speaker stays silent
void SdlAudioClose();
void SdlSetTone(int hertz);           // 0 silent; sounds through the delays made meanwhile
void SdlToneDelay(int milliseconds);  // the program waits this long with the current tone
void SdlStartBell();

}  // namespace platform

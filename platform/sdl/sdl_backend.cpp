// The window backend; until it opens a window every display counts as missing.
#include "platform/backend_hooks.h"

namespace platform {

bool SdlOpenScreen() {
    return false;
}
void SdlCloseScreen() {}
void SdlPoll() {}
void SdlWaitForInput() {}
void SdlSound(int) {}
void SdlNoSound() {}
void SdlDelay(int) {}
void SdlBell() {}
bool SdlQuitRequested() {
    return false;
}
void SdlArmBreakKey(bool) {}

}  // namespace platform

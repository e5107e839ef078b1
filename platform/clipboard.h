// The clipboard: the window's (the desktop's), or the headless backend's own.
#pragma once

#include <string>

namespace platform {

void CopyText(const std::string& text);  // code page 437 text onto the clipboard
std::string ClipboardText();             // the clipboard's text in code page 437; empty: none

}  // namespace platform

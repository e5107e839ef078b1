/*
 * Hands copied and requested text to the active backend and keeps none itself.
 */
#include "platform/clipboard.h"

#include "platform/backend_table.h"

namespace platform {

void CopyText(const std::string& text) {
    ActiveBackend().CopyText(text);
}

std::string ClipboardText() {
    return ActiveBackend().ClipboardText();
}

}  // namespace platform

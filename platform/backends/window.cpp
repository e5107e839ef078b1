// The backends of the program with a screen: a window first, the headless backend for tests
// and automation. The UCI front-end and the tools take platform/backends/headless_only.cpp.
#include "platform/backend_table.h"

namespace platform {

namespace {

// Every backend built into the program, one line each; without ROCHADIX_VIDEO the first.
const Backend* const BuiltIn[] = {
#ifdef __EMSCRIPTEN__
    &WebBackend,  // a browser has no SDL window: the page is the screen
#else
    &SdlBackend,
#endif
    &HeadlessBackend,
};

}  // namespace

std::span<const Backend* const> BuiltInBackends() {
    return BuiltIn;
}

}  // namespace platform

// The backends of a program that shows no window (rochadix-uci, makebook, makepieces): the
// headless backend alone, so that it links no SDL.
#include "platform/backend_table.h"

namespace platform {

namespace {

const Backend* const BuiltIn[] = {
    &HeadlessBackend,
};

}  // namespace

std::span<const Backend* const> BuiltInBackends() {
    return BuiltIn;
}

}  // namespace platform

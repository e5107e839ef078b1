// libFuzzer target: arbitrary bytes for move entry and the UCI line parser.
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunInput(data, size);
    return 0;
}

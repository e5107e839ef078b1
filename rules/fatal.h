// The program's one fatal exit: a console message, then the end with exit code 0.
#pragma once

#include <string>

namespace rules {

[[noreturn]] void FatalStop(const std::string& message);

}  // namespace rules

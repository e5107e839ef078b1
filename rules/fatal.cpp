/*
 * Prints the message first, since std::exit never returns to the caller.
 */
#include "rules/fatal.h"

#include <cstdlib>

#include "platform/console.h"

namespace rules {

void FatalStop(const std::string& message) {
    platform::ConsoleWriteLine(message);
    std::exit(0);
}

}  // namespace rules

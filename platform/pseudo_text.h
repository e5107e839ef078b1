// The pseudo-language: every text made from its German key, some 40 % longer and with accents,
// so that a screen shows where a translation would not fit.
#pragma once

#include <string>

namespace platform {

// "Buch aus" gives "[B\x97" "ch \x85\x97" "s~~]": vowels accented, printf placeholders kept, and
// bracketed with a tail of '~' so that both ends of a cut text show.
std::string PseudoText(const char* german);

}  // namespace platform

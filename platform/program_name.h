// The program's name: the window's title, the title screen, the computer's name in game files
// and the name a UCI front-end is given.
#pragma once

namespace platform {

inline constexpr char ProgramName[] = "Rochadix";

}  // namespace platform

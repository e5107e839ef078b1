// What the browser lacks. It starts no processes, so printing through lp is refused, as when
// lp is missing. Snapshots are for scripted runs on a machine; the page writes no pictures, so
// a snapshot fails as an unwritable file would.
#include <errno.h>
#include <spawn.h>

#include <string>

#include "platform/headless/headless.h"

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}

namespace platform {

int SavePng(const std::string&) {
    return 0;
}

}  // namespace platform

/*
 * Passes screen, input and thinking calls on to one backend out of the built-in list, and finds
 * the program's data files. The backend is settled by SelectBackend or else at the first call that
 * needs one, and stays until SelectBackend changes it.
 */
#include "platform/backend.h"

#include <cstdlib>
#include <filesystem>

#include "platform/backend_table.h"

namespace platform {

bool Thinking = false;

namespace {

const Backend* Chosen = nullptr;
bool ScreenOpen = false;

const Backend* Named(const std::string& name) {
    for (const Backend* backend : BuiltInBackends()) {
        if (name == backend->Name) {
            return backend;
        }
    }
    return nullptr;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    // On Linux this link names the running program; where it cannot be read the path comes back
    // empty and DataPath leaves out the places derived from it.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

const Backend& ActiveBackend() {
    if (Chosen == nullptr) {
        // Read only while no backend is chosen, so an earlier SelectBackend overrides the
        // variable. An unknown name falls back to the first built-in backend.
        const char* video = std::getenv("ROCHADIX_VIDEO");
        Chosen = video != nullptr ? Named(video) : nullptr;
        if (Chosen == nullptr) {
            Chosen = BuiltInBackends()[0];
        }
    }
    return *Chosen;
}

int SelectBackend(const std::string& name) {
    const Backend* backend = Named(name);
    if (backend == nullptr) {
        return 0;
    }
    Chosen = backend;
    return 1;
}

bool OpenScreen() {
    ScreenOpen = ActiveBackend().OpenScreen();
    return ScreenOpen;
}

void CloseScreen() {
    // A second call, or one after a failed OpenScreen, does not reach the backend.
    if (ScreenOpen) {
        ActiveBackend().CloseScreen();
    }
    ScreenOpen = false;
}

void PumpEvents() {
    PollInput(PollKind::Key);
}

bool InputEnded() {
    return EndRequested() || ActiveBackend().InputEnded();
}

bool ThinkInputEnded() {
    return ActiveBackend().ThinkInputEnded();
}

void SetThinking(bool thinking) {
    // Set first, so that ThinkingChanged can already read the new value.
    Thinking = thinking;
    ActiveBackend().ThinkingChanged();
}

std::string DataPath(const std::string& name) {
    std::filesystem::path candidates[5] = {name};
    if (const char* data = std::getenv("ROCHADIX_DATA")) {
        candidates[1] = std::filesystem::path(data) / name;
    }
    std::filesystem::path executable = ExecutableDirectory();
    if (!executable.empty()) {
        candidates[2] = executable / name;
        // An installed program finds its data beside bin/, wherever the prefix was moved.
        candidates[3] = executable.parent_path() / "share" / "rochadix" / name;
    }
    candidates[4] = std::filesystem::path(ROCHADIX_DATA_DIR) / name;
    // The first file that exists wins, so the order of the candidates is their priority. Places
    // that were not filled in are empty paths and passed over.
    for (const std::filesystem::path& candidate : candidates) {
        if (!candidate.empty() && Exists(candidate)) {
            return candidate.string();
        }
    }
    return name;
}

}  // namespace platform

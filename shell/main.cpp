/*
 * Installs termination handling and the start language before handing the arguments, without
 * argv[0], to ProgramMain.
 */
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/text_catalog.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    platform::CatchTermination();
    platform::ChooseStartLanguage();
    return shell::ProgramMain(std::vector<std::string>(argv + 1, argv + argc));
}

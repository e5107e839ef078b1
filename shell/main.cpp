#include <string>
#include <vector>

#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell::ProgramMain(std::vector<std::string>(argv + 1, argv + argc));
}

#pragma once

#include <optional>
#include <string>

#include "platform/shell/Program.h"

namespace platform {

// The application loop: reads the command line, creates the program's delegate from its class
// name, launches it, then runs the script headless or the desktop window. Answers the exit status.
int UIApplicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                      const shell::Program& program);

}  // namespace platform

#pragma once

#include <optional>
#include <string>

namespace platform {

// The application loop: reads the command line, creates the delegate from its class name,
// launches it, then runs the script headless or the desktop window. Answers the exit status.
int UIApplicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                      const std::string& delegateClassName);

}  // namespace platform

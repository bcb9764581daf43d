#pragma once

#include <string>

namespace platform::shell {

// What a program tells the platform about itself; main hands it in.
struct Program {
    // The command's name: on the command line, before each log line and each error message.
    std::string name;
    // One line about it, heading the command line's help.
    std::string description;
    std::string windowTitle;
    // The ApplicationDelegate class that is launched, by its registered name.
    std::string delegateClassName;
};

}  // namespace platform::shell

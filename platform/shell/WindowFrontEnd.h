#pragma once

#include <functional>
#include <string>

#include "platform/shell/WindowModule.h"

namespace platform::shell {

class Session;

// Shows the session's window on the desktop until it is closed; answers the exit status. The
// window's front end is opened from the module beside the program only now.
int runWindow(Session& session);

// The window module's entry point, or why there is none.
struct OpenedWindowModule {
    WindowModuleEntryPoint entryPoint = nullptr;
    std::string fault;  // what follows the module's path in the line that refuses it
};

// Opens the window module at `path` once, checks it, and loads that same open file, so that a file
// put in its place after the check is never loaded; `afterCheck` runs between the two.
OpenedWindowModule openWindowModule(const std::string& path, const std::function<void()>& afterCheck = {});

// Says in one line why no window opened, suggesting --headless; answers the exit status, 1.
int reportNoWindow(const Session& session, const std::string& reason);

}  // namespace platform::shell

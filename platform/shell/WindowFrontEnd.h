#pragma once

#include <string>

namespace platform::shell {

class Session;

// Shows the session's window on the desktop until it is closed; answers the exit status. The
// window's front end is opened from the module beside the program only now.
int runWindow(Session& session);

// Says in one line why no window opened, suggesting --headless; answers the exit status, 1.
int reportNoWindow(const Session& session, const std::string& reason);

}  // namespace platform::shell

#pragma once

namespace platform::shell {

class Session;

// Shows the session's window on the desktop until it is closed; answers the exit status.
int runWindow(Session& session);

}  // namespace platform::shell

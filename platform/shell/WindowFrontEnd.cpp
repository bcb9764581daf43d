#include "platform/shell/WindowFrontEnd.h"

#include <cstdio>
#include <stdexcept>

#include "platform/shell/DesktopWindow.h"
#include "platform/shell/Session.h"

namespace platform::shell {

int runWindow(Session& session) {
    try {
        DesktopWindow window(session);
        window.run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s; run it with --headless to use it without a window\n",
                     session.program().name.c_str(), error.what());
        return 1;
    }
    return 0;
}

}  // namespace platform::shell

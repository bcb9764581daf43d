/*
 * Runs the session's window until it closes and answers 0; a std::runtime_error from opening or
 * running it becomes reportNoWindow's status, while other exceptions pass through.
 */
#include "platform/shell/WindowModule.h"

#include <stdexcept>

#include "platform/shell/DesktopWindow.h"
#include "platform/shell/WindowFrontEnd.h"
#include "platform/shell/WindowModuleStamp.h"

PLATFORM_WINDOW_MODULE_STAMP_NOTE(PLATFORM_WINDOW_MODULE_STAMP);

extern "C" int platform_window_run(platform::shell::Session& session) {
    try {
        platform::shell::DesktopWindow window(session);
        window.run();
    } catch (const std::runtime_error& error) {
        return platform::shell::reportNoWindow(session, error.what());
    }
    return 0;
}

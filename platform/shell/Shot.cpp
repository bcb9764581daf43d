/*
 * Renders the session's window to a PNG file; a missing window comes back as a reason in text, not
 * as an exception.
 */
#include "platform/shell/Shot.h"

#include "platform/render/ScreenRenderer.h"
#include "platform/shell/Session.h"
#include "platform/views/Window.h"

namespace platform::shell {

namespace {
// Used only when the options give no scale.
constexpr double defaultShotScale = 2;
}

std::string writeShot(Session& session, const std::string& file) {
    Window* window = session.window();
    if (!window) return "there is no window";
    return render::ScreenRenderer::forThisRun().writePng(*window, session.options().scale.value_or(defaultShotScale),
                                                         file);
}

}  // namespace platform::shell

#include "platform/shell/Shot.h"

#include "platform/render/ScreenRenderer.h"
#include "platform/shell/Session.h"
#include "platform/views/Window.h"

namespace platform::shell {

namespace {
constexpr double kDefaultShotScale = 2;
}

bool writeShot(Session& session, const std::string& file) {
    Window* window = session.window();
    if (!window) return false;
    return render::ScreenRenderer::forThisRun().writePng(*window, session.options().scale.value_or(kDefaultShotScale),
                                                         file);
}

}  // namespace platform::shell

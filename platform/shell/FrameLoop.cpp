/*
 * Carries the host's time to the pacer and brings its answers back as a wait and a frame.
 */
#include "platform/shell/FrameLoop.h"

#include <cmath>
#include <optional>

namespace platform::shell {

bool FrameLoop::turn() {
    const std::optional<double> due = pacer_.waitMs(host_.nowMs(), clock_);
    // Rounded up, 16.67 to 17: a wait of 16 could end before the frame is due.
    if (!host_.handleEvents(due ? int(std::ceil(*due)) : idleWaitMs)) return false;
    frame();
    return true;
}

void FrameLoop::frame() { host_.showFrame(pacer_.frame(host_.nowMs(), clock_)); }

}  // namespace platform::shell

#include "platform/shell/FramePacer.h"

#include <algorithm>

#include "platform/views/AnimationClock.h"

namespace platform::shell {

FramePacer::Frame FramePacer::frame(double nowMs, AnimationClock& clock) {
    if (!clock.hasAnimations()) {
        moving_ = false;
        return Frame::Still;
    }
    double step = 0;
    if (moving_) {
        if (nowMs < nextFrameMs_) return Frame::NotYet;
        step = std::min(nowMs - lastFrameMs_, longestStepMs);
        // On the beat; a frame later than a whole beat starts it again.
        nextFrameMs_ = nowMs - nextFrameMs_ < beatMs ? nextFrameMs_ + beatMs : nowMs + beatMs;
    } else {
        moving_ = true;
        nextFrameMs_ = nowMs + beatMs;
    }
    lastFrameMs_ = nowMs;
    clock.advance(step);
    if (!clock.hasAnimations()) moving_ = false;  // the next animation starts from its first frame
    return Frame::Moved;
}

std::optional<double> FramePacer::waitMs(double nowMs, const AnimationClock& clock) const {
    if (!clock.hasAnimations()) return std::nullopt;
    return moving_ ? std::max(0.0, nextFrameMs_ - nowMs) : 0.0;
}

}  // namespace platform::shell

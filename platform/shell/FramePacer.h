#pragma once

#include <optional>

namespace platform {
class AnimationClock;
}

namespace platform::shell {

// When the window draws while animations run, and how far each frame moves them: frames come on
// a steady beat counted from the one before, each advancing the clock by the time since then (a
// stall by no more than longestStepMs). The frame that ends the last animation ends the moving
// spell, and the first frame after a still spell advances the clock by nothing, so that an
// animation's time starts with the first frame drawn after it starts.
class FramePacer {
public:
    static constexpr double beatMs = 1000.0 / 60;
    static constexpr double longestStepMs = 100;

    enum class Frame {
        Still,   // nothing moves: draw what changed, if anything
        NotYet,  // animations run and their next frame is not due
        Moved,   // the clock was advanced: draw
    };
    // The frame at `nowMs` (milliseconds on any steady clock).
    Frame frame(double nowMs, AnimationClock& clock);
    // How long the loop may wait for events before the next frame is due; none while nothing moves.
    std::optional<double> waitMs(double nowMs, const AnimationClock& clock) const;

private:
    bool moving_ = false;  // the last frame drew animations that still run
    double lastFrameMs_ = 0;
    double nextFrameMs_ = 0;
};

}  // namespace platform::shell

#pragma once

#include "platform/shell/FramePacer.h"

namespace platform {
class AnimationClock;
}

namespace platform::shell {

// The window's loop, a turn at a time: it waits for events until the next frame is due (while
// nothing moves, up to idleWaitMs), has them handled, then shows the frame that the pacer allows.
class FrameLoop {
public:
    // What the loop runs: the window, or a stand-in on a clock of its own.
    class Host {
    public:
        virtual ~Host() = default;
        // Milliseconds on a steady clock.
        virtual double nowMs() = 0;
        // Waits up to `timeoutMs` for events and handles those that came; false once the window
        // is to close.
        virtual bool handleEvents(int timeoutMs) = 0;
        // Draws the screen where it changed or the clock moved, nothing where the next frame is
        // not due yet.
        virtual void showFrame(FramePacer::Frame frame) = 0;
    };

    static constexpr int idleWaitMs = 500;

    FrameLoop(Host& host, AnimationClock& clock) : host_(host), clock_(clock) {}

    // One turn; false once the window is to close.
    bool turn();
    // The frame of this moment, without waiting.
    void frame();

private:
    Host& host_;
    AnimationClock& clock_;
    FramePacer pacer_;
};

}  // namespace platform::shell

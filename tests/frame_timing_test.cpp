// The window's frame timing, on an injected clock: the loop below does what the window's does,
// waiting as the pacer says and drawing a frame that costs `frameCostMs`.

#include <gtest/gtest.h>

#include <vector>

#include "platform/shell/FramePacer.h"
#include "platform/views/AnimationClock.h"

using platform::Animation;
using platform::AnimationClock;
using platform::shell::FramePacer;

namespace {

constexpr double beat = FramePacer::beatMs;

struct Loop {
    FramePacer pacer;
    AnimationClock clock;
    double now = 0;
    double frameCostMs = 3;
    struct Drawn {
        double at;
        double fraction;  // of the animation under watch
    };
    std::vector<Drawn> drawn;
    double fraction = -1;
    Animation watched;

    void start(double durationMs) {
        watched = clock.animate(durationMs, [this](double f) { fraction = f; });
    }
    // One turn of the window's loop: the wait for the next frame, then the frame.
    void turn() {
        if (auto wait = pacer.waitMs(now, clock)) now += *wait;
        if (pacer.frame(now, clock) == FramePacer::Frame::NotYet) return;
        drawn.push_back({now, fraction});
        now += frameCostMs;
    }
    // Turns until the watched animation has ended; its frames.
    std::vector<Drawn> untilEnded() {
        drawn.clear();
        while (watched.isRunning() && drawn.size() < 1000) turn();
        return drawn;
    }
};

// However long the window stood still, an animation shows at its start on the first frame drawn
// after it starts, then moves on the beat for its whole duration.
TEST(FrameTiming, AnAnimationStartsOnItsFirstFrameAndRunsItsDurationOnTheBeat) {
    for (double idleMs : {0.0, 50.0, 120.0, 500.0}) {
        SCOPED_TRACE(idleMs);
        Loop loop;
        loop.turn();  // a still frame
        EXPECT_EQ(loop.pacer.waitMs(loop.now, loop.clock), std::nullopt) << "a still window draws nothing";
        loop.now += idleMs;
        loop.start(AnimationClock::pushDurationMs);
        loop.now += 0.5;  // the rest of the events
        const double eventsHandled = loop.now;
        const auto frames = loop.untilEnded();
        ASSERT_GE(frames.size(), 2u);
        EXPECT_EQ(frames.front().at, eventsHandled);
        EXPECT_LE(frames.front().fraction, beat / AnimationClock::pushDurationMs);
        EXPECT_EQ(frames.back().fraction, 1);
        EXPECT_GE(frames.back().at - frames.front().at, AnimationClock::pushDurationMs);
        EXPECT_LE(frames.back().at - frames.front().at, AnimationClock::pushDurationMs + beat + 1e-6);
        for (std::size_t i = 1; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].at - frames[0].at, double(i) * beat, 1e-6) << "frame " << i;
        }
    }
}

// Frames that cost more than a beat follow each other at once; events before the beat draw
// nothing and leave the clock where it was.
TEST(FrameTiming, FramesComeOnTheBeatFromThePreviousOnesStart) {
    Loop loop;
    loop.start(AnimationClock::modalDurationMs);
    loop.turn();
    loop.turn();
    const double second = loop.drawn.back().at, fraction = loop.fraction;
    loop.now = second + beat / 2;  // an event
    EXPECT_EQ(loop.pacer.frame(loop.now, loop.clock), FramePacer::Frame::NotYet);
    EXPECT_EQ(loop.fraction, fraction);
    EXPECT_DOUBLE_EQ(*loop.pacer.waitMs(loop.now, loop.clock), beat / 2);

    loop.frameCostMs = 25;
    loop.turn();
    loop.turn();
    ASSERT_EQ(loop.drawn.size(), 4u);
    EXPECT_DOUBLE_EQ(loop.drawn[2].at, second + beat);
    EXPECT_DOUBLE_EQ(loop.drawn[3].at, second + beat + 25);
    EXPECT_NEAR(loop.fraction, (beat * 2 + 25) / AnimationClock::modalDurationMs, 1e-3);
}

// A loop that stalls in the middle of an animation moves it on by a bounded step, not to its end.
TEST(FrameTiming, AStallDoesNotJumpAnAnimationToItsEnd) {
    Loop loop;
    loop.start(AnimationClock::pushDurationMs);
    for (int i = 0; i < 6; ++i) loop.turn();
    const double before = loop.fraction;
    loop.now += 2000;
    loop.turn();
    EXPECT_NEAR(loop.fraction - before, FramePacer::longestStepMs / AnimationClock::pushDurationMs, 1e-9);
    EXPECT_TRUE(loop.watched.isRunning());
    loop.turn();
    EXPECT_NEAR(loop.drawn.back().at - loop.drawn[loop.drawn.size() - 2].at, beat, 1e-9)
        << "the beat starts again from the late frame";
}

}  // namespace

// The window's own loop on an injected clock: events come when a test has them come, and each
// frame drawn costs `frameCostMs`.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/shell/FrameLoop.h"
#include "platform/views/AnimationClock.h"

using platform::Animation;
using platform::AnimationClock;
using platform::shell::FrameLoop;
using platform::shell::FramePacer;

namespace {

constexpr double beat = FramePacer::beatMs;
constexpr double push = AnimationClock::pushDurationMs;

class Loop : public FrameLoop::Host {
public:
    AnimationClock clock;
    FrameLoop loop{*this, clock};
    double now = 0;
    double frameCostMs = 3;
    struct Drawn {
        double at;
        double fraction;  // of the animation under watch
    };
    std::vector<Drawn> drawn;
    std::vector<int> waits;  // what the loop waited for events, in milliseconds
    double fraction = -1;
    Animation watched;

    // An event at `atMs` (at once if that has passed); `handle` is what handling it does.
    void eventAt(
        double atMs, std::function<void()> handle = [] {}) {
        events_.push_back({atMs, std::move(handle)});
    }
    void start(double durationMs) {
        watched = clock.animate(durationMs, [this](double f) { fraction = f; });
    }
    // An event that starts an animation to watch.
    void startAt(double atMs, double durationMs) {
        eventAt(atMs, [this, durationMs] { start(durationMs); });
    }
    // Turns until the watched animation has started and ended; the frames drawn meanwhile.
    std::vector<Drawn> untilEnded() {
        drawn.clear();
        for (int turns = 0; turns < 1000 && (!events_.empty() || watched.isRunning()); ++turns) loop.turn();
        return drawn;
    }
    // When the event that started what is watched was handled.
    double handledAt = -1;

private:
    bool handleEvents(int timeoutMs) override {
        waits.push_back(timeoutMs);
        if (events_.empty() || events_.front().at > now + timeoutMs) {
            now += timeoutMs;
            return true;
        }
        now = std::max(now, events_.front().at);
        while (!events_.empty() && events_.front().at <= now) {
            handledAt = now;
            const std::function<void()> handle = std::move(events_.front().handle);
            events_.pop_front();
            handle();
        }
        return true;
    }
    double nowMs() override { return now; }
    void showFrame(FramePacer::Frame frame) override {
        if (frame != FramePacer::Frame::Moved) return;
        drawn.push_back({now, fraction});
        now += frameCostMs;
    }

    struct Event {
        double at;
        std::function<void()> handle;
    };
    std::deque<Event> events_;
};

// An animation on screen: drawn at its very start on the frame after the event that started it,
// then on the beat (within the loop's whole milliseconds) until it ends, its whole duration later.
void expectWholeOnTheBeat(const std::vector<Loop::Drawn>& frames, double startedAt, double durationMs) {
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames.front().at, startedAt);
    EXPECT_EQ(frames.front().fraction, 0);
    EXPECT_EQ(frames.back().fraction, 1);
    EXPECT_GE(frames.back().at - frames.front().at, durationMs - 1e-9);
    EXPECT_LE(frames.back().at - frames.front().at, durationMs + beat + 1);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i].at - frames[0].at, double(i) * beat, 1 + 1e-9) << "frame " << i;
}

// However long the window stood still, an animation shows at its start on the first frame drawn
// after it starts, then moves on the beat for its whole duration. A still window waits for events
// as long as it may and draws nothing.
TEST(FrameTiming, AnAnimationStartsOnItsFirstFrameAndRunsItsDurationOnTheBeat) {
    for (double idleMs : {0.0, 50.0, 120.0, 500.0, 1500.0}) {
        SCOPED_TRACE(idleMs);
        Loop loop;
        loop.startAt(idleMs + 0.5, push);
        const auto frames = loop.untilEnded();
        EXPECT_EQ(loop.waits.front(), FrameLoop::idleWaitMs);
        expectWholeOnTheBeat(frames, idleMs + 0.5, push);
    }
}

// The frame that ends an animation ends the moving spell: one that an event starts later, with no
// frame between (a second click on a button that has not moved, a tap, a key), starts at its
// beginning too, however soon the event comes.
TEST(FrameTiming, AnAnimationStartedAfterAnotherEndedStartsAtItsBeginning) {
    for (double gapMs : {0.0, 1.0, beat / 2, beat, 99.0, 100.0, 101.0, 250.0, 499.0, 500.0, 501.0, 2000.0}) {
        SCOPED_TRACE(gapMs);
        Loop loop;
        loop.startAt(0, push);
        const double lastFrame = loop.untilEnded().back().at;
        loop.startAt(lastFrame + gapMs, push);
        const auto frames = loop.untilEnded();
        expectWholeOnTheBeat(frames, loop.handledAt, push);
    }
}

// Frames that cost more than a beat follow each other at once; events before the beat draw
// nothing and leave the clock where it was, the loop waiting the rest of the beat.
TEST(FrameTiming, FramesComeOnTheBeatFromThePreviousOnesStart) {
    Loop loop;
    loop.start(AnimationClock::modalDurationMs);
    loop.loop.turn();
    loop.loop.turn();
    ASSERT_EQ(loop.drawn.size(), 2u);
    const double fraction = loop.fraction;
    loop.eventAt(loop.drawn.back().at + beat / 2);
    loop.loop.turn();
    EXPECT_EQ(loop.drawn.size(), 2u);
    EXPECT_EQ(loop.fraction, fraction);
    loop.frameCostMs = 25;
    loop.loop.turn();
    loop.loop.turn();
    ASSERT_EQ(loop.drawn.size(), 4u);
    EXPECT_NEAR(loop.drawn[2].at, loop.drawn[0].at + 2 * beat, 1);
    EXPECT_DOUBLE_EQ(loop.drawn[3].at, loop.drawn[2].at + 25);
    EXPECT_NEAR(loop.fraction, (loop.drawn[3].at - loop.drawn[0].at) / AnimationClock::modalDurationMs, 1e-9);
}

// A loop that stalls in the middle of an animation moves it on by a bounded step, not to its end.
TEST(FrameTiming, AStallDoesNotJumpAnAnimationToItsEnd) {
    Loop loop;
    loop.start(push);
    for (int i = 0; i < 6; ++i) loop.loop.turn();
    const double before = loop.fraction;
    loop.eventAt(loop.now, [&loop] { loop.now += 2000; });  // an event that takes two seconds
    loop.loop.turn();
    EXPECT_NEAR(loop.fraction - before, FramePacer::longestStepMs / push, 1e-9);
    EXPECT_TRUE(loop.watched.isRunning());
    loop.loop.turn();
    EXPECT_NEAR(loop.drawn.back().at - loop.drawn[loop.drawn.size() - 2].at, beat, 1)
        << "the beat starts again from the late frame";
}

}  // namespace

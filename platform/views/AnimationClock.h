#pragma once

#include <cstdint>
#include <functional>
#include <list>

namespace platform {

// The platform's clock for animations (push, pop, modal presentation, row deselection).
// The window advances it with real time; headless, the shell finishes every animation before
// each command and when the script waits.
class AnimationClock {
public:
    using Progress = std::function<void(double fraction)>;
    using Completion = std::function<void()>;

    // The live run's clock.
    static AnimationClock& shared();

    double now() const { return nowMs_; }
    // Runs `progress` with 0..1 as time passes, then `completion` once. A duration of 0 completes
    // at the next advance. Answers an id for `cancel`.
    //
    // Every call may come from inside a progress or completion and acts as if made between two
    // steps: a cancelled animation runs nothing more, even when it is due in the same step; one
    // started there waits for the next step, unless the clock is finishing.
    std::uint64_t animate(double durationMs, Progress progress, Completion completion = {});
    void cancel(std::uint64_t id);
    void advance(double ms);
    void finishAll();
    bool hasAnimations() const;
    // Cancels every animation and sets the time back to 0.
    void reset();

    static constexpr double pushDurationMs = 350;
    static constexpr double modalDurationMs = 400;
    static constexpr double deselectDurationMs = 300;

private:
    struct Animation {
        std::uint64_t id;
        double start;
        double duration;
        Progress progress;
        Completion completion;
        bool ended = false;    // completed or cancelled; removed once no step is running
        bool running = false;  // its progress or completion is being called
    };
    class Stepping;
    void step(bool finish);
    // Runs the animations that were started up to `lastDue`; answers whether any was left.
    bool runDue(std::uint64_t lastDue, bool finish);
    void removeEnded();

    double nowMs_ = 0;
    std::uint64_t nextId_ = 1;
    // In the order they were started. A list, so that callbacks may start animations while
    // others are being run.
    std::list<Animation> animations_;
    int stepping_ = 0;  // steps in progress (a callback may finish all)
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace platform {

class AnimationClock;

// An animation on the clock, owned by whoever holds it: it runs nothing more once its handle is
// cancelled, reassigned or destroyed. An empty handle holds none.
class Animation {
public:
    Animation() = default;
    ~Animation() { cancel(); }
    Animation(Animation&& other) noexcept = default;
    Animation& operator=(Animation&& other) noexcept;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void cancel();
    // Started and neither completed nor cancelled.
    bool isRunning() const;

private:
    friend class AnimationClock;
    struct State;
    explicit Animation(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;  // expires with the clock
};

// The platform's clock for animations (push, pop, modal presentation, row deselection).
// The window advances it with real time; headless, the shell finishes every animation before
// each command and when the script waits.
class AnimationClock {
public:
    using Progress = std::function<void(double fraction)>;
    using Completion = std::function<void()>;

    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    // The live run's clock.
    static AnimationClock& shared();

    double now() const { return nowMs_; }
    // Runs `progress` with 0..1 as time passes, then `completion` once, for as long as the
    // answered handle lives. A duration of 0 completes at the next advance.
    //
    // Every call may come from inside a progress or completion and acts as if made between two
    // steps: a cancelled animation runs nothing more, even when it is due in the same step; one
    // started there waits for the next step, unless the clock is finishing.
    [[nodiscard]] Animation animate(double durationMs, Progress progress, Completion completion = {});
    void advance(double ms);
    void finishAll();
    bool hasAnimations() const;
    // Cancels every animation and sets the time back to 0.
    void reset();

    static constexpr double pushDurationMs = 350;
    static constexpr double modalDurationMs = 400;
    static constexpr double deselectDurationMs = 300;

private:
    friend class Animation;
    using Entry = std::shared_ptr<Animation::State>;
    class Stepping;
    void cancel(Animation::State& state);
    void step(bool finish);
    // Runs the animations that were started up to `lastDue`; answers whether any was left.
    bool runDue(std::uint64_t lastDue, bool finish);
    void removeEnded();

    double nowMs_ = 0;
    std::uint64_t nextId_ = 1;
    // In the order they were started. A list, so that callbacks may start animations while
    // others are being run.
    std::list<Entry> animations_;
    int stepping_ = 0;  // steps in progress (a callback may finish all)
};

}  // namespace platform

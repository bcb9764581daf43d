#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The platform's clock for animations (push, pop, modal presentation, row deselection).
// The window advances it with real time; headless, the shell finishes every animation before
// each command and when the script waits.
class AnimationClock {
public:
    using Progress = std::function<void(double fraction)>;
    using Completion = std::function<void()>;

    static AnimationClock& shared();

    double now() const { return nowMs_; }
    // Runs `progress` with 0..1 as time passes, then `completion` once. A duration of 0 completes
    // at the next advance. Answers an id for `cancel`.
    std::uint64_t animate(double durationMs, Progress progress, Completion completion = {});
    void cancel(std::uint64_t id);
    void advance(double ms);
    void finishAll();
    bool hasAnimations() const { return !animations_.empty(); }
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
    };
    void step(bool finish);

    double nowMs_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Animation> animations_;
};

}  // namespace platform

#include "platform/views/AnimationClock.h"

#include <algorithm>

#include "platform/foundation/Run.h"

namespace platform {

// A stretch in which callbacks run: animations that end meanwhile are only marked, and removed
// when the outermost stretch is over.
class AnimationClock::Stepping {
public:
    explicit Stepping(AnimationClock& clock) : clock_(clock) { ++clock_.stepping_; }
    ~Stepping() {
        if (--clock_.stepping_ == 0) clock_.removeEnded();
    }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

private:
    AnimationClock& clock_;
};

AnimationClock& AnimationClock::shared() { return Run::current().part<AnimationClock>(); }

std::uint64_t AnimationClock::animate(double durationMs, Progress progress, Completion completion) {
    Animation& a =
        animations_.emplace_back(Animation{nextId_++, nowMs_, durationMs, std::move(progress), std::move(completion)});
    if (a.progress) {
        Stepping stepping(*this);
        a.running = true;
        a.progress(0);
        a.running = false;
    }
    return a.id;
}

void AnimationClock::cancel(std::uint64_t id) {
    for (auto& a : animations_)
        if (a.id == id) a.ended = true;
    if (stepping_ == 0) removeEnded();
}

bool AnimationClock::hasAnimations() const {
    return std::any_of(animations_.begin(), animations_.end(), [](const Animation& a) { return !a.ended; });
}

bool AnimationClock::runDue(std::uint64_t lastDue, bool finish) {
    bool any = false;
    // Animations started meanwhile go to the end of the list, with ids above lastDue.
    for (auto& a : animations_) {
        if (a.ended || a.running || a.id > lastDue) continue;
        any = true;
        double fraction = finish || a.duration <= 0 ? 1 : std::min(1.0, (nowMs_ - a.start) / a.duration);
        a.running = true;
        if (a.progress) a.progress(fraction);
        if (!a.ended && fraction >= 1) {
            a.ended = true;
            if (a.completion) a.completion();
        }
        a.running = false;
    }
    return any;
}

void AnimationClock::step(bool finish) {
    Stepping stepping(*this);
    // Completions may start new animations; those wait for the next step unless finishing.
    for (int round = 0; round < 16; ++round)
        if (!runDue(nextId_ - 1, finish) || !finish) break;
}

void AnimationClock::removeEnded() {
    std::erase_if(animations_, [](const Animation& a) { return a.ended; });
}

void AnimationClock::advance(double ms) {
    nowMs_ += ms;
    step(false);
}

void AnimationClock::finishAll() { step(true); }

void AnimationClock::reset() {
    for (auto& a : animations_) a.ended = true;
    if (stepping_ == 0) removeEnded();
    nowMs_ = 0;
}

}  // namespace platform

#include "platform/views/AnimationClock.h"

#include <algorithm>

namespace platform {

AnimationClock& AnimationClock::shared() {
    static AnimationClock clock;
    return clock;
}

std::uint64_t AnimationClock::animate(double durationMs, Progress progress, Completion completion) {
    std::uint64_t id = nextId_++;
    animations_.push_back({id, nowMs_, durationMs, std::move(progress), std::move(completion)});
    if (animations_.back().progress) animations_.back().progress(0);
    return id;
}

void AnimationClock::cancel(std::uint64_t id) {
    std::erase_if(animations_, [id](const Animation& a) { return a.id == id; });
}

void AnimationClock::step(bool finish) {
    // Completions may start new animations; those wait for the next step unless finishing.
    for (int round = 0; round < 16 && !animations_.empty(); ++round) {
        std::vector<Animation> current;
        current.swap(animations_);
        std::vector<Animation> running;
        for (auto& a : current) {
            double fraction = a.duration <= 0 ? 1 : std::min(1.0, (nowMs_ - a.start) / a.duration);
            if (finish) fraction = 1;
            if (a.progress) a.progress(fraction);
            if (fraction >= 1) {
                if (a.completion) a.completion();
            } else {
                running.push_back(std::move(a));
            }
        }
        running.insert(running.end(), std::make_move_iterator(animations_.begin()),
                       std::make_move_iterator(animations_.end()));
        animations_.swap(running);
        if (!finish) break;
    }
}

void AnimationClock::advance(double ms) {
    nowMs_ += ms;
    step(false);
}

void AnimationClock::finishAll() { step(true); }

void AnimationClock::reset() {
    animations_.clear();
    nowMs_ = 0;
}

}  // namespace platform

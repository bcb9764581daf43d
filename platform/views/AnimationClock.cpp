#include "platform/views/AnimationClock.h"

#include <algorithm>

#include "platform/foundation/Run.h"

namespace platform {

struct Animation::State {
    AnimationClock& clock;
    std::uint64_t id;
    double start;
    double duration;
    AnimationClock::Progress progress;
    AnimationClock::Completion completion;
    bool ended = false;    // completed or cancelled; removed once no step is running
    bool running = false;  // its progress or completion is being called
};

Animation& Animation::operator=(Animation&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void Animation::cancel() {
    // Only the clock owns the state: while it can be locked, the clock is alive.
    if (auto state = state_.lock()) state->clock.cancel(*state);
    state_.reset();
}

bool Animation::isRunning() const {
    auto state = state_.lock();
    return state && !state->ended;
}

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

Animation AnimationClock::animate(double durationMs, Progress progress, Completion completion) {
    Entry a = std::make_shared<Animation::State>(
        Animation::State{*this, nextId_++, nowMs_, durationMs, std::move(progress), std::move(completion)});
    animations_.push_back(a);
    if (a->progress) {
        Stepping stepping(*this);
        a->running = true;
        a->progress(0);
        a->running = false;
    }
    return Animation(a);
}

void AnimationClock::cancel(Animation::State& state) {
    state.ended = true;
    if (stepping_ == 0) removeEnded();
}

bool AnimationClock::hasAnimations() const {
    return std::any_of(animations_.begin(), animations_.end(), [](const Entry& a) { return !a->ended; });
}

bool AnimationClock::runDue(std::uint64_t lastDue, bool finish) {
    bool any = false;
    // Animations started meanwhile go to the end of the list, with ids above lastDue.
    for (const Entry& entry : animations_) {
        Animation::State& a = *entry;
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
    // Out of the list first: a callback's captures may cancel other animations as they go.
    std::list<Entry> gone;
    for (auto it = animations_.begin(); it != animations_.end();) {
        auto next = std::next(it);
        if ((*it)->ended) gone.splice(gone.end(), animations_, it);
        it = next;
    }
}

void AnimationClock::advance(double ms) {
    nowMs_ += ms;
    step(false);
}

void AnimationClock::finishAll() { step(true); }

void AnimationClock::reset() {
    for (auto& a : animations_) a->ended = true;
    if (stepping_ == 0) removeEnded();
    nowMs_ = 0;
}

}  // namespace platform

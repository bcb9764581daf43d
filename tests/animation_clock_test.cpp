/*
 * Checks what becomes of an animation clock when a callback that it is running calls back into it.
 * Each row of one table starts A and then B on a fresh clock, hooks one action to A's last
 * progress or to its completion, and takes one step. The callbacks write into one shared trace,
 * whose text tells both which of them ran and in what order. A further advance of 100 ms shows
 * what the step left for later, and after it the clock must be empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/views/AnimationClock.h"

using platform::Animation;
using platform::AnimationClock;

namespace {

// Two animations, A then B, both at 0 ms; one of A's callbacks acts on the clock.
struct Scene {
    // Declared before the handles and so destroyed after them: a handle that goes away cancels its
    // animation, as the row that drops B's handle expects.
    AnimationClock clock;
    std::ostringstream trace;  // "A1" progress at 1, "A!" completion
    Animation a, b, c;

    Animation start(const std::string& name, double durationMs, const std::function<void()>& onEnd = {},
                    const std::function<void()>& onLastProgress = {}) {
        // The lambdas run in later steps, when the arguments of this call are gone, so they copy
        // the name and both callbacks.
        return clock.animate(
            durationMs,
            [=, this](double f) {
                trace << name << f << ' ';
                // Progress is also reported at the start, as 0; the exact comparison with 1 keeps
                // the hook from firing then.
                if (f == 1 && onLastProgress) onLastProgress();
            },
            [=, this] {
                trace << name << "! ";
                if (onEnd) onEnd();
            });
    }
    // Empties the trace, so that the next comparison sees just what was written since this one.
    std::string take() {
        std::string text = trace.str();
        trace.str("");
        return text;
    }
};

enum class Where { LastProgress, Completion };
enum class Step { Advance100, FinishAll };

struct Case {
    const char* what;
    Where where;
    double bDurationMs;
    std::function<void(Scene&)> act;
    Step step;
    const char* trace;      // of that step
    const char* nextTrace;  // of the next advance by 100 ms
};

TEST(AnimationClock, CallsFromInsideACallbackActAsBetweenSteps) {
    // For example, A and B last 100 ms and A's completion starts C with 0 ms. The step writes "A1
    // A! ", then "C0 " from the start of C, then "B1 B! "; C ends in the next step with "C1 C! ".
    const Case cases[] = {
        {"a completion cancels one due in the same step", Where::Completion, 100, [](Scene& s) { s.b.cancel(); },
         Step::Advance100, "A1 A! ", ""},
        {"a completion cancels one not yet due", Where::Completion, 200, [](Scene& s) { s.b.cancel(); },
         Step::Advance100, "A1 A! ", ""},
        {"a last progress cancels one due in the same step", Where::LastProgress, 100, [](Scene& s) { s.b.cancel(); },
         Step::Advance100, "A1 A! ", ""},
        {"a completion cancels its own animation", Where::Completion, 100, [](Scene& s) { s.a.cancel(); },
         Step::Advance100, "A1 A! B1 B! ", ""},
        {"a last progress cancels its own animation", Where::LastProgress, 100, [](Scene& s) { s.a.cancel(); },
         Step::Advance100, "A1 B1 B! ", ""},
        {"a completion cancels one while finishing", Where::Completion, 200, [](Scene& s) { s.b.cancel(); },
         Step::FinishAll, "A1 A! ", ""},
        {"one started in a completion waits for the next step", Where::Completion, 100,
         [](Scene& s) { s.c = s.start("C", 0); }, Step::Advance100, "A1 A! C0 B1 B! ", "C1 C! "},
        {"one started in a completion ends with the same finish", Where::Completion, 100,
         [](Scene& s) { s.c = s.start("C", 0); }, Step::FinishAll, "A1 A! C0 B1 B! C1 C! ", ""},
        {"a completion drops the handle of one due in the same step", Where::Completion, 100,
         [](Scene& s) { s.b = Animation(); }, Step::Advance100, "A1 A! ", ""},
        {"a completion replaces the handle of one due in the same step", Where::Completion, 100,
         [](Scene& s) { s.b = s.start("C", 0); }, Step::Advance100, "A1 A! C0 ", "C1 C! "},
        {"a completion finishes all", Where::Completion, 200, [](Scene& s) { s.clock.finishAll(); }, Step::Advance100,
         "A1 A! B1 B! ", ""},
        {"a completion resets the clock", Where::Completion, 100, [](Scene& s) { s.clock.reset(); }, Step::Advance100,
         "A1 A! ", ""},
    };
    for (const Case& c : cases) {
        Scene s;
        // Handed over before s.a and s.b are set, but run in a later step, when both are.
        const std::function<void()> act = [&] { c.act(s); };
        s.a = c.where == Where::Completion ? s.start("A", 100, act) : s.start("A", 100, {}, act);
        s.b = s.start("B", c.bDurationMs);
        EXPECT_EQ(s.take(), "A0 B0 ") << c.what;
        if (c.step == Step::Advance100)
            s.clock.advance(100);
        else
            s.clock.finishAll();
        EXPECT_EQ(s.take(), c.trace) << c.what;
        s.clock.advance(100);
        EXPECT_EQ(s.take(), c.nextTrace) << c.what;
        EXPECT_FALSE(s.clock.hasAnimations()) << c.what;
    }
}

}  // namespace

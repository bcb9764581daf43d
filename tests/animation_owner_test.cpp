// Every animation ends with what owns it: a step or completion that reached a freed view or
// controller shows under the sanitizers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestRun.h"
#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Screen.h"
#include "platform/views/TableViewCell.h"
#include "platform/views/Window.h"

using platform::AnimationClock;
using platform::ViewController;

namespace {

// The caller owns the controller and passes it on to the navigation controller or the presenter
// that is to show it.
std::unique_ptr<ViewController> screen() {
    auto controller = std::make_unique<ViewController>();
    controller->setView(std::make_unique<platform::View>(platform::Rect{0, 0, 320, 416}));
    return controller;
}

// A window showing a navigation controller of two screens, the top one presenting where a case
// has it present.
struct Scene {
    // Declared first, so that the run is there before the window and the controllers are built and
    // outlives them.
    testing_support::TestRun run;
    std::unique_ptr<platform::Window> window = std::make_unique<platform::Window>(platform::Screen::mainScreenBounds());
    std::unique_ptr<platform::NavigationController> navigation =
        std::make_unique<platform::NavigationController>(screen());
    std::unique_ptr<platform::TableViewCell> cell =
        std::make_unique<platform::TableViewCell>(platform::TableViewCellStyle::Default, "cell");

    // Leaves one view in the window, the navigation controller's, which the expected counts build
    // on. The second screen is pushed without animation, so that no animation runs before a case
    // begins, and gives the pop something to remove.
    Scene() {
        window->makeKeyAndVisible();
        window->addSubview(*navigation->view());
        navigation->pushViewController(screen(), false);
    }
    ViewController& top() { return *navigation->topViewController(); }
    // The platform's views animate on the shared clock, so the cases drive that one and not a
    // clock of their own.
    void advance(double ms) { AnimationClock::shared().advance(ms); }
    void finish() { AnimationClock::shared().finishAll(); }
};

}  // namespace

TEST(AnimationOwner, AnAnimationEndsWithTheViewOrControllerThatItMoves) {
    const struct {
        const char* what;
        std::function<void(Scene&)> act;    // ends amid an animation
        // 1 stands for the navigation controller's view alone, with no presented view left over; 0
        // for a window whose navigation controller was destroyed.
        std::optional<size_t> windowViews;  // once the clock has run on; none: the window is gone
    } cases[] = {
        {"a presentation dismissed without animation within its time",
         [](Scene& s) {
             s.top().presentModalViewController(screen(), true);
             s.advance(100);
             s.top().dismissModalViewControllerAnimated(false);
         },
         1},
        {"a presentation dismissed with animation within its time",
         [](Scene& s) {
             s.top().presentModalViewController(screen(), true);
             s.advance(100);
             s.top().dismissModalViewControllerAnimated(true);
         },
         1},
        {"a presenter destroyed while its animated dismissal runs",
         [](Scene& s) {
             s.top().presentModalViewController(screen(), true);
             // Completes the presentation, so that the dismissal is the one animation running when
             // its presenter goes.
             s.finish();
             s.top().dismissModalViewControllerAnimated(true);
             s.advance(100);
             // Frees the presenter too, since the navigation controller owns the screens on its
             // stack.
             s.navigation.reset();
         },
         0},
        {"a dismissal still running when the next one begins",
         [](Scene& s) {
             s.top().presentModalViewController(screen(), true);
             s.finish();
             s.top().dismissModalViewControllerAnimated(true);
             s.advance(100);
             // The first dismissal is still under way here; presenting at once makes the same
             // presenter start a second dismissal over the first.
             s.top().presentModalViewController(screen(), false);
             s.top().dismissModalViewControllerAnimated(true);
             s.advance(100);
         },
         1},
        {"a navigation controller destroyed while a push slides",
         [](Scene& s) {
             s.navigation->pushViewController(screen(), true);
             s.advance(100);
             s.navigation.reset();
         },
         0},
        {"a navigation controller destroyed while a pop slides",
         [](Scene& s) {
             s.navigation->popViewControllerAnimated(true);
             s.advance(100);
             s.navigation.reset();
         },
         0},
        {"a window destroyed while its alert fades",
         [](Scene& s) {
             // The window's alert is reached through a plain pointer, which is used just before
             // the window goes and not after.
             platform::AlertView* alert = platform::AlertView::show(
                 std::make_unique<platform::AlertView>("Erreur", "", nullptr, "Annuler", std::vector<std::string>{}));
             alert->dismissWithClickedButtonIndex(0, true);
             s.advance(50);
             // The controller goes before the window that shows its view, the order in which the
             // scene's own members are destroyed.
             s.navigation.reset();
             s.window.reset();
         },
         std::nullopt},
        {"a cell destroyed while its selection fades",
         [](Scene& s) {
             // Selects without animation first, so that the fade out is the one animation running.
             // The cell was not added to the window, whose count therefore stays 1.
             s.cell->setSelected(true, false);
             s.cell->setSelected(false, true);
             s.advance(100);
             s.cell.reset();
         },
         1},
    };
    for (const auto& c : cases) {
        Scene s;
        c.act(s);
        // Runs well past what the case left behind: a step or completion still bound to a freed
        // object would be called here.
        s.advance(1000);
        EXPECT_FALSE(AnimationClock::shared().hasAnimations()) << c.what;
        // Stops the test on a mismatch, so that the count below is read only where the row gives
        // one.
        ASSERT_EQ(s.window != nullptr, c.windowViews.has_value()) << c.what;
        if (s.window) {
            EXPECT_EQ(s.window->subviews().size(), *c.windowViews) << c.what;
        }
    }
}

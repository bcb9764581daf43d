/*
 * Keeps a stack of controllers and slides their views through a content view below the bar. Push
 * and pop take the same path: end running animations, change the stack and the subviews, give the
 * bar its new items, then slide. A popped controller waits in leaving_, which keeps it alive until
 * the end of the slide erases it.
 */
#include "platform/views/NavigationController.h"

#include "platform/views/AnimationClock.h"
#include "platform/views/Screen.h"

namespace platform {

NavigationController::NavigationController(std::unique_ptr<ViewController> root) {
    const Size screen = Screen::size;
    auto view = std::make_unique<View>(Screen::mainScreenBounds());
    content_ = &view->addSubview(
        std::make_unique<View>(Rect{0, NavigationBar::height, screen.width, screen.height - NavigationBar::height}));
    content_->setBackgroundColor(Color::blackColor());
    auto bar = std::make_unique<NavigationBar>();
    bar->setFrame({0, 0, screen.width, NavigationBar::height});
    bar->setBackHandler([this] { popViewControllerAnimated(true); });
    bar_ = &view->addSubview(std::move(bar));
    setView(std::move(view));
    if (root) {
        root->navigationController_ = this;
        if (root->view()) content_->addSubview(*root->view());
        stack_.push_back({std::move(root), false});
    }
    updateBar();
}

NavigationController::~NavigationController() {
    // Screens go top first, as they would be popped.
    leaving_.clear();
    while (!stack_.empty()) stack_.pop_back();
}

std::vector<ViewController*> NavigationController::viewControllers() const {
    std::vector<ViewController*> list;
    for (const auto& e : stack_) list.push_back(e.controller.get());
    return list;
}

void NavigationController::updateBar() {
    // The bar gets raw pointers in stack order, the top item last, so this has to run after each
    // change of the stack.
    std::vector<NavigationItem*> items;
    for (auto& e : stack_) items.push_back(&e.controller->navigationItem());
    bar_->setShownItems(std::move(items));
}

void NavigationController::slide(View* incoming, View* outgoing, bool forward, bool animated,
                                 std::function<void()> done) {
    double width = content_->frame().width;
    // Without animation the end callback runs before this returns, so a popped controller is
    // already destroyed by then.
    if (!animated) {
        if (outgoing) outgoing->detachFromSuperview();
        if (done) done();
        return;
    }
    slide_ = AnimationClock::shared().animate(
        AnimationClock::pushDurationMs,
        [incoming, outgoing, forward, width](double f) {
            // With a width of 320 and f at 0.25, a push has the incoming view at 240 and the
            // outgoing one at -80; a pop has them at -240 and 80.
            double shift = forward ? width * (1 - f) : -width * (1 - f);
            if (incoming) incoming->setTranslation({shift, 0});
            if (outgoing) outgoing->setTranslation({forward ? -width * f : width * f, 0});
        },
        [outgoing, done] {
            if (outgoing) {
                // The shift is undone because a covered view can return through a pop without
                // animation, which sets no translation and would leave it off to the side.
                outgoing->setTranslation({0, 0});
                outgoing->detachFromSuperview();
            }
            if (done) done();
        });
}

void NavigationController::pushViewController(std::unique_ptr<ViewController> controller, bool animated) {
    if (!controller) return;
    AnimationClock::shared().finishAll();
    View* outgoing = topViewController() ? topViewController()->view() : nullptr;
    controller->navigationController_ = this;
    View* incoming = controller->view();
    if (incoming) content_->addSubview(*incoming);
    // The controller pointer is empty after this move, which is why its view was fetched before.
    stack_.push_back({std::move(controller), animated});
    updateBar();
    slide(incoming, outgoing, true, animated, {});
}

void NavigationController::popViewControllerAnimated(bool animated) {
    // The root controller cannot be popped.
    if (stack_.size() < 2) return;
    AnimationClock::shared().finishAll();
    std::unique_ptr<ViewController> top = std::move(stack_.back().controller);
    stack_.pop_back();
    top->navigationController_ = nullptr;
    View* outgoing = top->view();
    View* incoming = topViewController()->view();
    if (incoming) {
        content_->addSubview(*incoming);
        if (outgoing) content_->bringSubviewToFront(*outgoing);
    }
    // The bar lets go of the leaving item here, while its controller still exists; the slide's end
    // may destroy both.
    updateBar();
    ViewController* leaving = top.get();
    leaving_.push_back(std::move(top));
    slide(incoming, outgoing, false, animated, [this, leaving] {
        std::erase_if(leaving_, [leaving](const std::unique_ptr<ViewController>& c) { return c.get() == leaving; });
    });
}

}  // namespace platform

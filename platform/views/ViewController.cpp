/*
 * Gives a screen its title and view, and runs modal presentation over the key window. The
 * presenter owns the presented controller in presented_; a dismissal moves it to dismissing_,
 * which keeps it alive until its animation ends. The window shows the controller's view without
 * owning it, so destroying the controller also takes the view out of the window.
 */
#include "platform/views/ViewController.h"

#include "platform/views/AnimationClock.h"
#include "platform/views/Application.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

namespace platform {

ViewController::~ViewController() = default;

void ViewController::setTitle(std::string title) {
    navigationItem_.setTitle(title);
    title_ = std::move(title);
}

void ViewController::setView(std::unique_ptr<View> view) {
    if (view_) view_->viewController_ = nullptr;
    view_ = std::move(view);
    if (view_) view_->viewController_ = this;
}

NavigationController* ViewController::navigationController() const {
    // The nearest controller with a navigation controller wins, climbing from a presented screen
    // to its presenters.
    for (const ViewController* c = this; c; c = c->presenting_)
        if (c->navigationController_) return c->navigationController_;
    return nullptr;
}

void ViewController::presentModalViewController(std::unique_ptr<ViewController> controller, bool animated) {
    // While one screen is presented, a further one is ignored and destroyed with the argument.
    if (!controller || presented_) return;
    presented_ = std::move(controller);
    presented_->presenting_ = this;
    presented_->presentedAnimated_ = animated;
    Window* window = Application::sharedApplication().keyWindow();
    View* view = presented_->view();
    // The controller counts as presented even with no window or view, so it can still be
    // dismissed.
    if (!window || !view) return;
    view->setFrame({0, 0, window->frame().width, window->frame().height});
    window->addSubview(*view);
    // The new view was just added in front of everything, alerts included.
    window->bringAlertsToFront();
    if (animated) presented_->animateTransition(window->frame().height, true, {});
}

void ViewController::dismissModalViewControllerAnimated(bool animated) {
    // A presented controller asks its presenter to dismiss it.
    if (!presented_ && presenting_) {
        presenting_->dismissModalViewControllerAnimated(animated);
        return;
    }
    if (!presented_) return;
    // From here modalViewController() answers null and another screen can be presented while this
    // one leaves. A controller still in dismissing_ is destroyed by the assignment.
    dismissing_ = std::move(presented_);
    View* view = dismissing_->view();
    Window* window = Application::sharedApplication().keyWindow();
    if (!animated || !view || !window) {
        dismissing_.reset();
        return;
    }
    dismissing_->animateTransition(window->frame().height, false, [this] { dismissing_.reset(); });
}

void ViewController::animateTransition(double screenHeight, bool in, AnimationClock::Completion done) {
    // The handle is this controller's: neither it nor its presenter is gone while these run.
    const bool flip = modalTransitionStyle_ == ModalTransitionStyle::FlipHorizontal;
    auto place = [this, screenHeight, in, flip](double f) {
        if (!view_) return;
        // Leaving runs the same path backwards. With a height of 480 and f at 0.25, a screen
        // sliding in sits 360 down, and one sliding out 120 down.
        const double shown = in ? f : 1 - f;
        if (flip)
            view_->setFlip(shown);
        else
            view_->setTranslation({0, screenHeight * (1 - shown)});
    };
    transition_ = AnimationClock::shared().animate(AnimationClock::modalDurationMs, std::move(place),
                                                   [this, done = std::move(done)] {
                                                       if (view_) view_->setFlip(std::nullopt);
                                                       if (done) done();  // may destroy this controller
                                                   });
}

}  // namespace platform

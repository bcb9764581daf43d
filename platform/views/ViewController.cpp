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
    for (const ViewController* c = this; c; c = c->presenting_)
        if (c->navigationController_) return c->navigationController_;
    return nullptr;
}

void ViewController::presentModalViewController(std::unique_ptr<ViewController> controller, bool animated) {
    if (!controller || presented_) return;
    presented_ = std::move(controller);
    presented_->presenting_ = this;
    presented_->presentedAnimated_ = animated;
    Window* window = Application::sharedApplication().keyWindow();
    View* view = presented_->view();
    if (!window || !view) return;
    view->setFrame({0, 0, window->frame().width, window->frame().height});
    window->addSubview(*view);
    window->bringAlertsToFront();
    if (animated) {
        double height = window->frame().height;
        AnimationClock::shared().animate(AnimationClock::modalDurationMs, [view, height](double f) {
            view->setTranslation({0, height * (1 - f)});
        });
    }
}

void ViewController::dismissModalViewControllerAnimated(bool animated) {
    // A presented controller asks its presenter to dismiss it.
    if (!presented_ && presenting_) {
        presenting_->dismissModalViewControllerAnimated(animated);
        return;
    }
    if (!presented_) return;
    dismissing_ = std::move(presented_);
    View* view = dismissing_->view();
    Window* window = Application::sharedApplication().keyWindow();
    if (!animated || !view || !window) {
        dismissing_.reset();
        return;
    }
    double height = window->frame().height;
    AnimationClock::shared().animate(
        AnimationClock::modalDurationMs,
        [view, height](double f) {
            view->setTranslation({0, height * f});
        },
        [this] { dismissing_.reset(); });
}

}  // namespace platform

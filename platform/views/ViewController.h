#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/views/AnimationClock.h"
#include "platform/views/NavigationItem.h"
#include "platform/views/View.h"

namespace platform {

class NavigationController;

enum class ModalTransitionStyle { CoverVertical = 0, FlipHorizontal = 1, CrossDissolve = 2 };

// Owns one view and describes how a screen is titled and presented.
class ViewController {
public:
    ViewController() = default;
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    virtual std::string_view className() const { return "ViewController"; }

    const std::optional<std::string>& title() const { return title_; }
    // Also titles the navigation item.
    void setTitle(std::string title);

    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);

    NavigationItem& navigationItem() { return navigationItem_; }
    const NavigationItem& navigationItem() const { return navigationItem_; }

    // The navigation controller whose stack holds this controller, if any.
    NavigationController* navigationController() const;

    // Modal presentation over the whole window; the presenter owns what it presents.
    void presentModalViewController(std::unique_ptr<ViewController> controller, bool animated);
    void dismissModalViewControllerAnimated(bool animated);
    ViewController* modalViewController() const { return presented_.get(); }
    ViewController* presentingViewController() const { return presenting_; }
    bool wasPresentedAnimated() const { return presentedAnimated_; }
    ModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { modalTransitionStyle_ = style; }

private:
    friend class NavigationController;
    // Moves this presented controller's view in or out by its transition style, ending with it.
    void animateTransition(double screenHeight, bool in, AnimationClock::Completion done);

    std::optional<std::string> title_;
    std::unique_ptr<View> view_;
    NavigationItem navigationItem_;
    NavigationController* navigationController_ = nullptr;
    std::unique_ptr<ViewController> presented_;
    std::unique_ptr<ViewController> dismissing_;
    ViewController* presenting_ = nullptr;
    bool presentedAnimated_ = false;
    ModalTransitionStyle modalTransitionStyle_ = ModalTransitionStyle::CoverVertical;
    Animation transition_;  // this controller's view moving in or out as a presented screen
};

}  // namespace platform

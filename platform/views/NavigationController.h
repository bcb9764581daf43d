#pragma once

#include <memory>
#include <vector>

#include "platform/views/NavigationBar.h"
#include "platform/views/ViewController.h"

namespace platform {

// A stack of controllers under one bar. The bar lies across the top of the screen, 44 points high;
// the top controller's view has its origin at (0, 44) and keeps the frame its screen set.
class NavigationController : public ViewController {
public:
    explicit NavigationController(std::unique_ptr<ViewController> root);
    ~NavigationController() override;
    std::string_view className() const override { return "NavigationController"; }

    void pushViewController(std::unique_ptr<ViewController> controller, bool animated);
    // The back button: the top controller leaves and is destroyed once the slide ends.
    void popViewControllerAnimated(bool animated);

    ViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back().controller.get(); }
    std::vector<ViewController*> viewControllers() const;
    bool wasPushedAnimated(size_t index) const { return stack_.at(index).animated; }
    NavigationBar& navigationBar() { return *bar_; }
    const NavigationBar& navigationBar() const { return *bar_; }
    // The view that holds the screens, at (0, 44).
    View& contentView() { return *content_; }

private:
    struct Entry {
        std::unique_ptr<ViewController> controller;
        bool animated;
    };
    void updateBar();
    void slide(View* incoming, View* outgoing, bool forward, bool animated, std::function<void()> done);

    std::vector<Entry> stack_;
    std::vector<std::unique_ptr<ViewController>> leaving_;
    View* content_ = nullptr;
    NavigationBar* bar_ = nullptr;
    Animation slide_;  // the screens' views it moves are this controller's, in its stack or leaving
};

}  // namespace platform

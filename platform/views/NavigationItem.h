#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class BarButtonItemStyle { Plain = 0, Bordered = 1, Done = 2 };

// A titled button of a navigation bar; its action receives the item.
class BarButtonItem {
public:
    using Handler = std::function<void(BarButtonItem*)>;
    BarButtonItem(std::string title, BarButtonItemStyle style, std::string actionName, Handler action)
        : title_(std::move(title)), style_(style), actionName_(std::move(actionName)), action_(std::move(action)) {}

    const std::string& title() const { return title_; }
    BarButtonItemStyle style() const { return style_; }
    const std::string& actionName() const { return actionName_; }
    void send() {
        auto action = action_;  // the action may destroy the item's controller
        if (action) action(this);
    }

private:
    std::string title_;
    BarButtonItemStyle style_;
    std::string actionName_;
    Handler action_;
};

// What a navigation bar shows for one screen: its title and an optional right button.
class NavigationItem {
public:
    NavigationItem() = default;
    explicit NavigationItem(std::optional<std::string> title) : title_(std::move(title)) {}

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    BarButtonItem* rightBarButtonItem() const { return right_.get(); }
    void setRightBarButtonItem(std::unique_ptr<BarButtonItem> item) { right_ = std::move(item); }

private:
    std::optional<std::string> title_;
    std::unique_ptr<BarButtonItem> right_;
};

}  // namespace platform

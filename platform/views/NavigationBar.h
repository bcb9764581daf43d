#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/views/NavigationItem.h"
#include "platform/views/View.h"

namespace platform {

enum class BarStyle { Default = 0, Black = 1 };

// A bar that shows the title of its top item, a back button titled after the item below it,
// and the top item's right button. A bar either owns its items or shows a navigation
// controller's.
class NavigationBar : public View {
public:
    NavigationBar() = default;
    PLATFORM_VISITED_ELEMENT

    BarStyle barStyle() const { return barStyle_; }
    void setBarStyle(BarStyle style) { barStyle_ = style; }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    void setItems(std::vector<std::unique_ptr<NavigationItem>> items);
    void setShownItems(std::vector<NavigationItem*> items);
    const std::vector<NavigationItem*>& items() const { return items_; }

    NavigationItem* topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::optional<std::string> title() const;
    // The back button's title, when the bar has an item below the top one.
    std::optional<std::string> backTitle() const;
    BarButtonItem* rightItem() const { return topItem() ? topItem()->rightBarButtonItem() : nullptr; }

    // Button frames in the bar's coordinates.
    std::optional<Rect> backButtonFrame() const;
    std::optional<Rect> rightButtonFrame() const;

    // Called when the back button is tapped.
    void setBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }

    void touchesBegan(Point p) override;
    void touchesEnded(Point p) override;
    void touchesCancelled() override { pressed_ = Pressed::None; }
    bool backPressed() const { return pressed_ == Pressed::Back; }
    bool rightPressed() const { return pressed_ == Pressed::Right; }

    static constexpr double height = 44;
    static constexpr double buttonHeight = 30;

private:
    enum class Pressed { None, Back, Right };
    Pressed at(Point p) const;

    BarStyle barStyle_ = BarStyle::Default;
    bool translucent_ = false;
    std::vector<std::unique_ptr<NavigationItem>> owned_;
    std::vector<NavigationItem*> items_;
    std::function<void()> backHandler_;
    Pressed pressed_ = Pressed::None;
};

}  // namespace platform

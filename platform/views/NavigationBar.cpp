/*
 * Derives the bar's titles and button frames from items_, a list of raw pointers whose last entry
 * is the top item. The bar owns the items or borrows them, but both setters fill the same list, so
 * the other methods need not tell the cases apart. A touch marks a button when it begins and acts
 * when it ends on that same button.
 */
#include "platform/views/NavigationBar.h"

#include <algorithm>

#include "platform/views/TextMetrics.h"

namespace platform {

void NavigationBar::setItems(std::vector<std::unique_ptr<NavigationItem>> items) {
    owned_ = std::move(items);
    items_.clear();
    for (auto& item : owned_) items_.push_back(item.get());
}

// The items are borrowed and must outlive their place in the list. Those the bar owned are
// destroyed here, so the new list must not name them.
void NavigationBar::setShownItems(std::vector<NavigationItem*> items) {
    owned_.clear();
    items_ = std::move(items);
}

std::optional<std::string> NavigationBar::title() const { return topItem() ? topItem()->title() : std::nullopt; }

std::optional<std::string> NavigationBar::backTitle() const {
    if (items_.size() < 2) return std::nullopt;
    const auto& below = items_[items_.size() - 2]->title();
    return below ? *below : std::string("Back");
}

std::optional<Rect> NavigationBar::backButtonFrame() const {
    auto title = backTitle();
    if (!title) return std::nullopt;
    // A 60-point title gives 84; short titles stop at 50 and long ones at 110.
    double width = std::clamp(TextMetrics::widthOf(*title, Font{"Helvetica-Bold", 12}) + 24, 50.0, 110.0);
    return Rect{5, (height - buttonHeight) / 2, width, buttonHeight};
}

std::optional<Rect> NavigationBar::rightButtonFrame() const {
    BarButtonItem* item = rightItem();
    if (!item) return std::nullopt;
    double width = std::clamp(TextMetrics::widthOf(item->title(), Font{"Helvetica-Bold", 12}) + 20, 50.0, 110.0);
    return Rect{frame().width - 5 - width, (height - buttonHeight) / 2, width, buttonHeight};
}

NavigationBar::Pressed NavigationBar::at(Point p) const {
    if (auto back = backButtonFrame(); back && back->contains(p)) return Pressed::Back;
    if (auto right = rightButtonFrame(); right && right->contains(p)) return Pressed::Right;
    return Pressed::None;
}

void NavigationBar::touchesBegan(Point p) { pressed_ = at(p); }

void NavigationBar::touchesEnded(Point p) {
    Pressed was = pressed_;
    // Cleared before a handler runs, so the handler finds no button pressed.
    pressed_ = Pressed::None;
    if (was == Pressed::None || at(p) != was) return;
    if (was == Pressed::Back) {
        if (backHandler_) backHandler_();
    } else if (BarButtonItem* item = rightItem()) {
        item->send();
    }
}

}  // namespace platform

/*
 * Keeps the view tree and converts points through it. The subviews_ list gives the order from back
 * to front, while owned_ holds just those children whose lifetime belongs to this view. A child's
 * superview_ and its entry in the parent's subviews_ change together, and a removal hands
 * ownership back to the caller only where the parent had it.
 */
#include "platform/views/View.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// The name of the visited view's element class.
class KindName final : public ConstViewVisitor {
public:
    std::string_view name;

private:
#define PLATFORM_VIEW_ELEMENT(Class) \
    void visit(const Class&) override { name = #Class; }
#include "platform/views/ViewElements.def"
};

}  // namespace

View::View() = default;
View::View(Rect frame) : frame_(frame) {}

View::~View() {
    // References share this cell, so they read null from here on, before the view is taken apart.
    if (reference_) *reference_ = nullptr;
    // Leaves a parent that shows it; one that owns it is destroying it already.
    if (superview_) superview_->releaseSubview(*this);
    // Children owned elsewhere live on and must not call back into a destroyed parent. Owned ones
    // are destroyed by owned_.clear(), and with no superview_ they do not reach into the list
    // being cleared.
    for (View* child : subviews_) child->superview_ = nullptr;
    subviews_.clear();
    owned_.clear();
}

std::string_view View::kind() const {
    KindName kind;
    // The name points at a string literal, so it outlives the visitor.
    accept(kind);
    return kind.name;
}

void View::throwNoView() { throw std::invalid_argument("addSubview was given no view"); }

void View::adoptSubview(std::unique_ptr<View> view) {
    View& added = *view;
    owned_.push_back(std::move(view));
    addSubview(added);
}

void View::addSubview(View& shown) {
    if (shown.superview_ == this) {
        bringSubviewToFront(shown);
        return;
    }
    if (shown.superview_) {
        // Ownership moves here from the old parent if that had it; otherwise the view is just
        // shown here.
        auto owned = shown.removeFromSuperview();
        if (owned) owned_.push_back(std::move(owned));
    }
    shown.superview_ = this;
    subviews_.push_back(&shown);
}

bool View::releaseSubview(View& subview) {
    if (subview.superview_ != this) return false;
    subview.superview_ = nullptr;
    std::erase(subviews_, &subview);
    auto found = std::find_if(owned_.begin(), owned_.end(),
                              [&subview](const std::unique_ptr<View>& v) { return v.get() == &subview; });
    // The view was shown without being owned. It has left the tree, but false keeps removeSubview
    // from making a second owner.
    if (found == owned_.end()) return false;
    found->release();  // the caller takes it over
    owned_.erase(found);
    return true;
}

std::unique_ptr<View> View::removeFromSuperview() { return superview_ ? superview_->removeSubview(*this) : nullptr; }

void View::detachFromSuperview() {
    std::unique_ptr<View> owned = removeFromSuperview();  // destroys this view where the parent owned it
}

void View::bringSubviewToFront(View& view) {
    auto found = std::find(subviews_.begin(), subviews_.end(), &view);
    if (found == subviews_.end()) return;
    subviews_.erase(found);
    subviews_.push_back(&view);
}

Point View::convertFromSuperview(Point p) const {
    // With a frame origin of (10, 20), no translation and a content offset of (0, 50), the point
    // (15, 30) becomes (5, 60).
    return {p.x - frame_.x - translation_.x + contentOffset_.x, p.y - frame_.y - translation_.y + contentOffset_.y};
}

Point View::convertFromWindow(Point p) const {
    if (!superview_) return convertFromSuperview(p);
    return convertFromSuperview(superview_->convertFromWindow(p));
}

Point View::convertToWindow(Point local) const {
    Point inParent{local.x + frame_.x + translation_.x - contentOffset_.x,
                   local.y + frame_.y + translation_.y - contentOffset_.y};
    return superview_ ? superview_->convertToWindow(inParent) : inParent;
}

Rect View::frameInWindow() const {
    // The local point at the content offset is the visible top left corner, so the offset cancels
    // out and scrolling this view does not move the result.
    Point origin = convertToWindow({contentOffset_.x, contentOffset_.y});
    return {origin.x, origin.y, frame_.width, frame_.height};
}

View* View::hitTest(Point inSuperview) {
    if (alpha_ < 0.01 || !userInteractionEnabled_) return nullptr;
    Point local = convertFromSuperview(inSuperview);
    // A point outside this view ends the search, so a subview reaching past these bounds takes no
    // touches there, even though it is drawn.
    if (!pointInside(local)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it)
        if (View* hit = (*it)->hitTest(local)) return hit;
    return this;
}

}  // namespace platform

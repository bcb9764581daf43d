/*
 * Keeps a vertical offset between 0 and maxOffsetY() and sorts touches into drags and taps. A
 * touch is a tap until it strays more than tapSlop from its start; after that each move shifts the
 * content by the finger's last step.
 */
#include "platform/views/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace platform {

double ScrollView::maxOffsetY() const { return std::max(0.0, contentSize().height - frame().height); }

void ScrollView::setContentOffset(Point offset) {
    offset.y = std::clamp(offset.y, 0.0, maxOffsetY());
    offset.x = 0;
    setContentOffsetRaw(offset);
}

bool ScrollView::scrollBy(double dy) {
    // False means the content fits the frame; at either end of the range the answer is still true.
    if (maxOffsetY() <= 0) return false;
    setContentOffset({0, contentOffset().y + dy});
    return true;
}

// Touch points arrive in content coordinates, which move while dragging; track in window ones.
void ScrollView::touchesBegan(Point p) {
    touchStartWindow_ = lastWindow_ = convertToWindow(p);
    dragging_ = true;
    moved_ = false;
}

void ScrollView::touchesMoved(Point p) {
    if (!dragging_) return;
    Point w = convertToWindow(p);
    if (std::hypot(w.x - touchStartWindow_.x, w.y - touchStartWindow_.y) > tapSlop) moved_ = true;
    if (moved_) setContentOffset({0, contentOffset().y - (w.y - lastWindow_.y)});
    // Updated within the slop too, so the content does not jump by the distance already travelled
    // when a drag starts.
    lastWindow_ = w;
}

void ScrollView::touchesEnded(Point p) {
    if (!dragging_) return;
    dragging_ = false;
    if (!moved_) tapped(p);
}

}  // namespace platform

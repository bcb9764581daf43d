#pragma once

#include "platform/views/View.h"

namespace platform {

// A view whose content can be taller than its frame; drag and wheel move the content offset.
class ScrollView : public View {
public:
    PLATFORM_VISITED_ELEMENT

    virtual Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    void setContentOffset(Point offset);
    bool scrollBy(double dy) override;
    double maxOffsetY() const;

    void touchesBegan(Point p) override;
    void touchesMoved(Point p) override;
    void touchesEnded(Point p) override;
    void touchesCancelled() override { dragging_ = false; }

    // Movement under which a touch counts as a tap.
    static constexpr double tapSlop = 8;

protected:
    // A touch that did not move far: a tap at that point of the content.
    virtual void tapped(Point) {}
    // Whether the touch has moved beyond the tap slop, and so drags the content.
    bool isDragMoved() const { return dragging_ && moved_; }

private:
    Size contentSize_;
    Point touchStartWindow_;
    Point lastWindow_;
    bool dragging_ = false;
    bool moved_ = false;
};

}  // namespace platform

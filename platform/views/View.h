#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/Color.h"
#include "platform/foundation/Geometry.h"
#include "platform/views/ViewVisitor.h"

namespace platform {

class ViewController;

// A view's layer: rounded corners and border.
struct Layer {
    double cornerRadius = 0;
    Color borderColor = Color::blackColor();
    double borderWidth = 0;
};

// A rectangle of the screen that draws itself and holds subviews, back to front.
// A parent owns the subviews added as std::unique_ptr; a view can also show one that another
// object owns (a controller's view): that one leaves its parent when it is destroyed.
// Views never clip their subviews.
class View {
public:
    View();
    explicit View(Rect frame);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Calls the visitor's visit for the view's element class; each element class overrides both.
    virtual void accept(ViewVisitor& visitor) { visitor.visit(*this); }
    virtual void accept(ConstViewVisitor& visitor) const { visitor.visit(*this); }
    // The name of the view's element class, as the dump gives its kind ("View", "Label", …).
    std::string_view kind() const;
    // The class a screen's view reports.
    virtual std::string_view className() const { return "View"; }

    const Rect& frame() const { return frame_; }
    virtual void setFrame(Rect frame) { frame_ = frame; }
    Rect bounds() const { return {contentOffset_.x, contentOffset_.y, frame_.width, frame_.height}; }

    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = color; }

    Layer& layer() { return layer_; }
    const Layer& layer() const { return layer_; }

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

    // An offset for animations (a push slides the screens); drawn and hit tested, not a frame.
    Point translation() const { return translation_; }
    void setTranslation(Point t) { translation_ = t; }
    // A presented screen's horizontal flip (HorizontalFlip): how far it has turned from the
    // screens behind it (0) to itself (1); none outside the flip. Drawn, not hit tested.
    const std::optional<double>& flip() const { return flip_; }
    void setFlip(std::optional<double> progress) { flip_ = progress; }

    // The origin of what the view shows; scrolling views move it.
    Point contentOffset() const { return contentOffset_; }

    // Adds a view that this one owns from now on, in front; answers it. A null view is an error.
    template <std::derived_from<View> T>
    T& addSubview(std::unique_ptr<T> view) {
        if (!view) throwNoView();
        T& added = *view;
        adoptSubview(std::move(view));
        return added;
    }
    // Shows a view that another object owns, in front.
    void addSubview(View& shown);
    // Takes a subview out of this view; hands it to the caller, as it is, when this view owned it.
    template <std::derived_from<View> T>
    [[nodiscard]] std::unique_ptr<T> removeSubview(T& subview) {
        return releaseSubview(subview) ? std::unique_ptr<T>(&subview) : nullptr;
    }
    // Takes the view out of its parent and hands it to the caller when the parent owned it.
    [[nodiscard]] std::unique_ptr<View> removeFromSuperview();
    // The view leaves its parent: one shown without being owned (a controller's view) lives on,
    // one the parent owned is destroyed with it.
    void detachFromSuperview();
    void bringSubviewToFront(View& view);

    const std::vector<View*>& subviews() const { return subviews_; }
    View* superview() const { return superview_; }
    // The controller whose view this is, if any.
    ViewController* viewController() const { return viewController_; }

    // The front-most view under the point (in the superview's coordinates) that takes touches.
    virtual View* hitTest(Point inSuperview);
    bool pointInside(Point local) const { return bounds().contains(local); }
    Point convertFromSuperview(Point p) const;
    Point convertFromWindow(Point p) const;
    Point convertToWindow(Point local) const;
    Rect frameInWindow() const;

    // Touches in this view's own coordinates.
    virtual void touchesBegan(Point) {}
    virtual void touchesMoved(Point) {}
    virtual void touchesEnded(Point) {}
    virtual void touchesCancelled() {}
    // Wheel or script scrolling; false where the view does not scroll.
    virtual bool scrollBy(double /*dy*/) { return false; }

protected:
    friend class ViewController;
    friend class ViewReference;
    void setContentOffsetRaw(Point offset) { contentOffset_ = offset; }

private:
    [[noreturn]] static void throwNoView();
    void adoptSubview(std::unique_ptr<View> view);
    // Takes a subview out; true where this view owned it, which it no longer does.
    bool releaseSubview(View& subview);

    Rect frame_;
    Point contentOffset_;
    Point translation_;
    std::optional<double> flip_;
    std::optional<Color> backgroundColor_;
    Layer layer_;
    double alpha_ = 1;
    bool userInteractionEnabled_ = true;
    View* superview_ = nullptr;
    ViewController* viewController_ = nullptr;
    std::vector<View*> subviews_;
    std::vector<std::unique_ptr<View>> owned_;
    // Shared with the references taken to this view, made with the first of them.
    std::shared_ptr<View*> reference_;
};

}  // namespace platform

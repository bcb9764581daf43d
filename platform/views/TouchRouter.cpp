/*
 * Carries one touch at a time from the key window to a view, and tracks which text field is being
 * edited. The view hit at the start receives the later moves and the end, even when the finger
 * leaves it. Held views are looked up again before use, because handlers can remove them or change
 * screens. A visible alert or presented screen takes all hits away from what lies beneath it.
 */
#include "platform/views/TouchRouter.h"

#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Application.h"
#include "platform/views/TextField.h"
#include "platform/views/ViewController.h"
#include "platform/views/Window.h"

namespace platform {

namespace {

Window* keyWindow() { return Application::sharedApplication().keyWindow(); }

bool lies(const View& view, const View& in) {
    for (const View* v = &view; v; v = v->superview())
        if (v == &in) return true;
    return false;
}

}  // namespace

// Searches from the last subview backwards, so the most recently stacked modal layer wins; hidden
// alerts are passed over.
View* TouchRouter::modalLayer(Window& window) {
    const auto& subviews = window.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        View* view = *it;
        if (auto* alert = dynamic_cast<AlertView*>(view)) {
            if (alert->isVisible()) return alert;
        } else if (view->viewController() && view->viewController()->presentingViewController()) {
            return view;
        }
    }
    return nullptr;
}

View* TouchRouter::hitTest(Point p) const {
    Window* window = keyWindow();
    if (!window) return nullptr;
    if (View* layer = modalLayer(*window)) return layer->hitTest(window->convertFromWindow(p));
    return window->hitTest(p);
}

View* TouchRouter::coverOver(const View& view) const {
    Window* window = keyWindow();
    View* layer = window ? modalLayer(*window) : nullptr;
    // A view inside the modal layer is not covered by it, so an alert's own controls stay
    // reachable.
    return layer && !lies(view, *layer) ? layer : nullptr;
}

View* TouchRouter::touchedView() const {
    View* view = touched_.get();
    Window* window = keyWindow();
    if (view && window && lies(*view, *window)) return view;
    // A view that has left the key window is dropped here, so the rest of its touch goes nowhere.
    touched_.reset();
    return nullptr;
}

bool TouchRouter::touchesBegan(Point p) {
    touchesCancelled();
    if (AnimationClock::shared().hasAnimations()) return false;  // no touches while screens move
    View* hit = hitTest(p);
    // Touching the field already being edited keeps its editing going; a touch elsewhere, or on
    // nothing, ends it.
    if (hit != editing_.get()) endEditing();
    if (!hit) return false;
    touched_ = ViewReference(hit);
    hit->touchesBegan(hit->convertFromWindow(p));
    return true;
}

void TouchRouter::touchesMoved(Point p) {
    if (View* view = touchedView()) view->touchesMoved(view->convertFromWindow(p));
}

void TouchRouter::touchesEnded(Point p) {
    View* view = touchedView();
    // Cleared before the handler runs, so a cancel made from within it finds no touch to cancel.
    touched_.reset();
    if (!view) return;
    ViewReference ended(view);
    view->touchesEnded(view->convertFromWindow(p));  // may push, pop or present
    // The reference is read again because the handler may have destroyed the view.
    if (auto* field = dynamic_cast<TextField*>(ended.get()); field && field->isEditing()) editing_ = ended;
}

void TouchRouter::touchesCancelled() {
    View* view = touchedView();
    touched_.reset();
    if (view) view->touchesCancelled();
}

TextField* TouchRouter::editingField() {
    // The static cast holds because editing_ is set only after a dynamic cast to TextField has
    // succeeded.
    auto* field = static_cast<TextField*>(editing_.get());
    if (field && field->isEditing() && keyWindow() && lies(*field, *keyWindow()) && !coverOver(*field)) return field;
    endEditing();
    return nullptr;
}

void TouchRouter::endEditing() {
    if (auto* field = static_cast<TextField*>(editing_.get())) field->endEditing();
    editing_.reset();
}

bool TouchRouter::scrollAt(Point p, double dy) {
    touchesCancelled();
    // Offers the scroll to the view under the point and then to its ancestors until one accepts
    // it.
    for (View* v = hitTest(p); v; v = v->superview())
        if (v->scrollBy(dy)) return true;
    return false;
}

}  // namespace platform

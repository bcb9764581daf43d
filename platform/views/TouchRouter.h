#pragma once

#include "platform/foundation/Geometry.h"
#include "platform/views/ViewReference.h"

namespace platform {

class TextField;
class View;
class Window;

// Hit testing and touch delivery in the key window, for the desktop window and the script alike.
// A touch goes to the front-most view under the point that takes touches; with an alert or a
// presented screen showing, nothing under the front-most of them can be reached. A view that is
// destroyed or leaves the window while touched is forgotten, and the touch ends for nobody.
// Touches do not begin while screens slide. A tapped text field takes the typing until a touch
// elsewhere or endEditing.
class TouchRouter {
public:
    // The front-most alert that is shown, or presented screen, in the window: nothing under it
    // can be reached. Null where there is none.
    static View* modalLayer(Window& window);

    // The view that a touch at the window point goes to; null where none takes it.
    View* hitTest(Point windowPoint) const;
    // What keeps a finger from the view: the alert or presented screen over it, else null.
    View* coverOver(const View& view) const;

    // One finger, at window points. touchesBegan answers whether a view took the touch.
    bool touchesBegan(Point windowPoint);
    void touchesMoved(Point windowPoint);
    void touchesEnded(Point windowPoint);
    void touchesCancelled();
    bool isTouching() const { return touchedView() != nullptr; }

    // Wheel scrolling: the front-most view under the point that scrolls, or one it lies in. A
    // wheel turn cancels the touch that is down, as a drag does: its release opens nothing.
    bool scrollAt(Point windowPoint, double dy);

    // The text field that typing goes to, while it is shown and nothing covers it.
    TextField* editingField();
    void endEditing();

private:
    // The touched view while it is in the window; one that has gone or left it is forgotten.
    View* touchedView() const;

    mutable ViewReference touched_;
    ViewReference editing_;  // a TextField
};

}  // namespace platform

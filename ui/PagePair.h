#pragma once

#include <memory>
#include <string_view>

#include "platform/foundation/Color.h"
#include "platform/views/View.h"
#include "platform/views/ViewController.h"

namespace ui {

// The background of every screen: 215, 217, 223 of 255.
inline platform::Color screenBackgroundColor() {
    return platform::Color::colorWithRedGreenBlueAlpha(0.843137, 0.850980, 0.874510, 1);
}

// A screen's view: 320 x 480 at the origin, the screen background, and a reference to its
// controller that it does not own. The derived view's constructor then runs its builders, each
// adding one subview, so their order is the back-to-front order.
template <class Controller>
class ScreenView : public platform::View {
public:
    explicit ScreenView(Controller& parent) {
        setFrame({0, 0, 320, 480});
        refParentViewController = &parent;
        setBackgroundColor(screenBackgroundColor());
    }

    Controller* refParentViewController = nullptr;
};

}  // namespace ui

// The class a page reports at run time (the dump uses it).
#define CUBORA_CLASS_NAME(Name) \
    std::string_view className() const override { return #Name; }

#pragma once

#include "platform/views/Screen.h"
#include "platform/views/View.h"

namespace platform {

class ViewController;

// The screen's one window. Presented screens and alerts are shown in front of its subviews.
class Window : public View {
public:
    explicit Window(Rect frame) : View(frame) {}
    ~Window() override;
    PLATFORM_VISITED_ELEMENT

    void makeKeyAndVisible();
    // Alerts stay in front of the screens presented after them.
    void bringAlertsToFront();
    ViewController* rootViewController() const { return rootViewController_; }
    void setRootViewController(ViewController* controller) { rootViewController_ = controller; }

private:
    ViewController* rootViewController_ = nullptr;
};

}  // namespace platform

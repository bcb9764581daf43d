/*
 * Ties the window to the application's key window, giving up that place on destruction.
 */
#include "platform/views/Window.h"

#include "platform/views/AlertView.h"
#include "platform/views/Application.h"

namespace platform {

Window::~Window() {
    if (Application::sharedApplication().keyWindow() == this) Application::sharedApplication().setKeyWindow(nullptr);
}

void Window::makeKeyAndVisible() { Application::sharedApplication().setKeyWindow(this); }

void Window::bringAlertsToFront() {
    // Collected first because bringSubviewToFront reorders the list being walked; the alerts keep
    // their order among themselves.
    std::vector<View*> alerts;
    for (View* view : subviews())
        if (dynamic_cast<AlertView*>(view)) alerts.push_back(view);
    for (View* alert : alerts) bringSubviewToFront(*alert);
}

}  // namespace platform

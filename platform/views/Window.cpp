#include "platform/views/Window.h"

#include "platform/views/Application.h"

namespace platform {

Window::~Window() {
    if (Application::sharedApplication().keyWindow() == this) Application::sharedApplication().setKeyWindow(nullptr);
}

void Window::makeKeyAndVisible() { Application::sharedApplication().setKeyWindow(this); }

}  // namespace platform

/*
 * Declares the application delegate, which owns the window and the navigation controller and hands
 * out raw pointers to them.
 */
#pragma once

#include <memory>

#include "platform/views/Application.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

// Builds the window and the navigation stack whose root is the main menu.
class Cubora_PravelAppDelegate : public platform::ApplicationDelegate {
public:
    ~Cubora_PravelAppDelegate() override;

    bool applicationDidFinishLaunchingWithOptions(platform::Application& application,
                                                  const platform::LaunchOptions& options) override;
    void applicationWillTerminate(platform::Application& application) override;

    // The pointer is borrowed, and it is null until launch has called setWindow.
    platform::Window* window() const { return window_.get(); }
    void setWindow(std::unique_ptr<platform::Window> window) { window_ = std::move(window); }
    platform::NavigationController* navigationController() const { return navigationController_.get(); }
    // Takes ownership and destroys a controller set earlier, so pointers that
    // navigationController() gave out before then dangle.
    void setNavigationController(std::unique_ptr<platform::NavigationController> controller) {
        navigationController_ = std::move(controller);
    }

private:
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::NavigationController> navigationController_;
};

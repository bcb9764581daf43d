#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Application;
class Window;

struct LaunchOptions {};

// What the application loop calls on the program.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual bool applicationDidFinishLaunchingWithOptions(Application& application, const LaunchOptions& options) = 0;
    virtual void applicationWillTerminate(Application&) {}
};

// Delegate classes by name, as the application loop finds them.
class ApplicationDelegateRegistry {
public:
    using Factory = std::function<std::unique_ptr<ApplicationDelegate>()>;
    static bool add(const std::string& className, Factory factory);
    static std::unique_ptr<ApplicationDelegate> make(const std::string& className);
};

// The running application: its delegate, its key window, and the services it hands addresses to.
class Application {
public:
    // The live run's application.
    static Application& sharedApplication();

    ApplicationDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(std::unique_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }
    Window* keyWindow() const { return keyWindow_; }
    void setKeyWindow(Window* window) { keyWindow_ = window; }

    // Opens an address in the system browser (only http, https and mailto); answers whether it
    // was handed over.
    bool openURL(const std::string& url);

private:
    std::unique_ptr<ApplicationDelegate> delegate_;
    Window* keyWindow_ = nullptr;
};

}  // namespace platform

#define PLATFORM_REGISTER_APPLICATION_DELEGATE(Class)                                   \
    static const bool Class##Registered = ::platform::ApplicationDelegateRegistry::add( \
        #Class, [] { return std::unique_ptr<::platform::ApplicationDelegate>(new Class()); })

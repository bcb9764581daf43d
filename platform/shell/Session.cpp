/*
 * Sets up the platform's shared state for one run, launches the program's delegate, and takes
 * delegate, window and service backend away at the end. The constructor fills in services,
 * languages and bundle before the launch, so that launch code finds them in place. The lookups
 * keep nothing of their own: they start from the application's key window on each call and give
 * null where there is none.
 */
#include "platform/shell/Session.h"

#include <unistd.h>

#include <filesystem>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Utf8.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/ServiceRecord.h"
#include "platform/shell/Dump.h"
#include "platform/shell/Script.h"
#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Application.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

namespace platform::shell {

namespace {

// The error_code form makes a bad path answer false instead of throwing. Listing a folder needs
// read permission and reaching its entries needs search permission, so both are asked for.
bool isReadableFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec) && ::access(path.c_str(), R_OK | X_OK) == 0;
}

// Why the configured bundle folder gives nothing, or nullptr when it is of use.
const char* whyUnusable(const std::string& folder) {
    if (!isReadableFolder(folder)) return "is missing or unreadable";
    // This asks the main bundle, not the folder passed in, so the folder must have been configured
    // before the call.
    if (!Bundle::mainBundle().holdsResources())
        return "holds none of the program's files (no pictures, no sound, no strings table)";
    return nullptr;
}

}  // namespace

Session::Session(const Options& options, const Program& program)
    : options_(options), program_(program), run_(program.name) {
    run_.log().setEcho(options.echoLog);
    ServiceRecord& services = ServiceRecord::shared();
    services.setCanSendMail(options.canSendMail);
    services.installBackend(options.headless ? ServiceRecord::Backend{}
                                             : desktopBackend(launcher_, CommandWaiting::UntilItEnds));
    auto& defaults = run_.userDefaults();
    auto languages = options.languages ? languagesFromList(*options.languages) : languagesFromEnvironment();
    if (languages) defaults.setObject("AppleLanguages", *languages);
    std::string bundle = options.bundle ? *options.bundle : executableFolder() + "/bundle";
    run_.bundle().configure(bundle);
    if (const char* unusable = whyUnusable(bundle))
        log("The bundle folder " + repairUtf8(bundle) + " " + unusable +
            ": the program runs without its pictures, sound and translations");
    render::installTextMetrics();

    Application& application = Application::sharedApplication();
    auto delegate = ApplicationDelegateRegistry::make(program.delegateClassName);
    if (!delegate) throw std::runtime_error("no application delegate class named " + program.delegateClassName);
    // The move below empties the unique_ptr, so the launch reaches the delegate through this
    // pointer.
    ApplicationDelegate* raw = delegate.get();
    application.setDelegate(std::move(delegate));
    launched_ = raw->applicationDidFinishLaunchingWithOptions(application, LaunchOptions{});
}

Session::~Session() {
    Application& application = Application::sharedApplication();
    // Comes first, while the delegate still has its window, its screens and the services.
    if (application.delegate()) application.delegate()->applicationWillTerminate(application);
    // Animations hold the views they move: they end before the program's screens go.
    AnimationClock::shared().reset();
    application.setDelegate(nullptr);
    application.setKeyWindow(nullptr);
    // The launcher goes with the session: nothing may start commands through it afterwards.
    ServiceRecord::shared().installBackend({});
}

Window* Session::window() const { return Application::sharedApplication().keyWindow(); }

// Looks only at the window's direct subviews; a navigation controller nested deeper is not found.
NavigationController* Session::navigationController() const {
    Window* w = window();
    if (!w) return nullptr;
    for (View* v : w->subviews())
        if (auto* nav = dynamic_cast<NavigationController*>(v->viewController())) return nav;
    return nullptr;
}

ViewController* Session::modalController() const {
    NavigationController* nav = navigationController();
    if (!nav) return nullptr;
    // The navigation controller's own modal wins over one presented by a controller in its stack.
    if (nav->modalViewController()) return nav->modalViewController();
    for (ViewController* c : nav->viewControllers())
        if (c->modalViewController()) return c->modalViewController();
    return nullptr;
}

AlertView* Session::alertView() const {
    Window* w = window();
    if (!w) return nullptr;
    const auto& subviews = w->subviews();
    // Later subviews lie in front, so the search runs backwards: with alerts A and B both visible
    // and added in that order, B is returned.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto* alert = dynamic_cast<AlertView*>(*it); alert && alert->isVisible()) return alert;
    return nullptr;
}

// The whole text is parsed first, so a parse error stops the script before any command has run; a
// failing command leaves the effects of those before it.
void Session::run(const std::string& commands) { runScript(*this, parseScript(commands)); }

nlohmann::ordered_json Session::dump() const { return dumpSession(*this); }

void Session::tap(double x, double y) {
    if (!window()) throw ScriptError("tap: there is no window");
    // The touch ends only if the router answered true to its beginning.
    if (router_.touchesBegan({x, y})) router_.touchesEnded({x, y});
}

}  // namespace platform::shell

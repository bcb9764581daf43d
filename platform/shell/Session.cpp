#include "platform/shell/Session.h"

#include <unistd.h>

#include <filesystem>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Image.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/ServiceRecord.h"
#include "platform/services/SystemSound.h"
#include "platform/shell/Dump.h"
#include "platform/shell/Script.h"
#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Application.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

namespace platform::shell {

namespace {

bool isReadableFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec) && ::access(path.c_str(), R_OK | X_OK) == 0;
}

}  // namespace

Session::Session(const Options& options, const std::string& delegateClassName) : options_(options) {
    clearLoggedMessages();
    setLogEcho(options.echoLog);
    ServiceRecord& services = ServiceRecord::shared();
    services.reset();
    services.setCanSendMail(options.canSendMail);
    services.installBackend(options.headless ? ServiceRecord::Backend{}
                                             : desktopBackend(launcher_, CommandWaiting::UntilItEnds));
    AudioServices::reset();
    clearImageCache();
    AnimationClock::shared().reset();
    auto& defaults = UserDefaults::standardUserDefaults();
    defaults.reset();
    auto languages = options.languages ? languagesFromList(*options.languages) : languagesFromEnvironment();
    if (languages) defaults.setObject("AppleLanguages", *languages);
    std::string bundle = options.bundle ? *options.bundle : executableFolder() + "/bundle";
    Bundle::mainBundle().configure(bundle);
    if (!isReadableFolder(bundle))
        log("The bundle folder " + bundle +
            " is missing or unreadable: the guide runs without its pictures, sound and translations");
    render::installTextMetrics();

    Application& application = Application::sharedApplication();
    application.beginRun();
    application.setKeyWindow(nullptr);
    auto delegate = ApplicationDelegateRegistry::make(delegateClassName);
    if (!delegate) throw std::runtime_error("no application delegate class named " + delegateClassName);
    ApplicationDelegate* raw = delegate.get();
    application.setDelegate(std::move(delegate));
    launched_ = raw->applicationDidFinishLaunchingWithOptions(application, LaunchOptions{});
}

Session::~Session() {
    Application& application = Application::sharedApplication();
    if (application.delegate()) application.delegate()->applicationWillTerminate(application);
    AnimationClock::shared().reset();
    application.setDelegate(nullptr);
    application.setKeyWindow(nullptr);
    // The launcher goes with the session: nothing may start commands through it afterwards.
    ServiceRecord::shared().installBackend({});
}

Window* Session::window() const { return Application::sharedApplication().keyWindow(); }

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
    if (nav->modalViewController()) return nav->modalViewController();
    for (ViewController* c : nav->viewControllers())
        if (c->modalViewController()) return c->modalViewController();
    return nullptr;
}

AlertView* Session::alertView() const {
    Window* w = window();
    if (!w) return nullptr;
    const auto& subviews = w->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto* alert = dynamic_cast<AlertView*>(*it); alert && alert->isVisible()) return alert;
    return nullptr;
}

void Session::run(const std::string& commands) { runScript(*this, parseScript(commands)); }

nlohmann::ordered_json Session::dump() const { return dumpSession(*this); }

void Session::tap(double x, double y) {
    if (!window()) throw ScriptError("tap: there is no window");
    if (router_.touchesBegan({x, y})) router_.touchesEnded({x, y});
}

}  // namespace platform::shell

/*
 * Keeps one process-wide table of delegate factories by class name, while the application object
 * itself belongs to the live run and hands addresses to the installed service.
 */
#include "platform/views/Application.h"

#include "platform/foundation/Run.h"
#include "platform/views/ServiceRequests.h"

namespace platform {

namespace {
std::map<std::string, ApplicationDelegateRegistry::Factory>& registry() {
    // Built on first use, so registrations from static initialisers elsewhere find it ready in
    // whatever order they run.
    static std::map<std::string, ApplicationDelegateRegistry::Factory> classes;
    return classes;
}
}  // namespace

bool ApplicationDelegateRegistry::add(const std::string& className, Factory factory) {
    // A later registration under the same name replaces the earlier one.
    registry()[className] = std::move(factory);
    return true;
}

std::unique_ptr<ApplicationDelegate> ApplicationDelegateRegistry::make(const std::string& className) {
    auto found = registry().find(className);
    if (found == registry().end()) return nullptr;
    return found->second();
}

Application& Application::sharedApplication() { return Run::current().part<Application>(); }

bool Application::openURL(const std::string& url) {
    ServiceRequests* services = ServiceRequests::installed();
    return services && services->openURL(url);
}

}  // namespace platform

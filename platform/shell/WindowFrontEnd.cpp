#include "platform/shell/WindowFrontEnd.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/foundation/Bundle.h"
#include "platform/shell/Session.h"
#include "platform/shell/WindowModule.h"

namespace platform::shell {

namespace {

std::string loaderError() {
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

}  // namespace

int reportNoWindow(const Session& session, const std::string& reason) {
    std::fprintf(stderr, "%s: %s; run it with --headless to use it without a window\n", session.program().name.c_str(),
                 reason.c_str());
    return 1;
}

int runWindow(Session& session) {
    const std::string module = PLATFORM_WINDOW_MODULE;
    const std::string path = executableFolder() + "/" + module;
    // Every symbol is bound now, so that a module that does not fit fails here, not mid-run. It
    // stays loaded to the end of the process: the display libraries keep handlers of their own.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return reportNoWindow(session, "the window front end " + module + " cannot be loaded (" + loaderError() + ")");
    auto entryPoint = reinterpret_cast<WindowModuleEntryPoint>(dlsym(handle, windowModuleEntryPointName));
    if (!entryPoint)
        return reportNoWindow(session,
                              "the window front end " + module + " has no entry point (" + loaderError() + ")");
    return entryPoint(session);
}

}  // namespace platform::shell

/*
 * Keeps one unowned handler pointer in the current run's own storage, so installing another
 * replaces it for that run.
 */
#include "platform/views/ServiceRequests.h"

#include "platform/foundation/Run.h"

namespace platform {
namespace {

struct InstalledHandler {
    ServiceRequests* handler = nullptr;
};

InstalledHandler& slot() { return Run::current().part<InstalledHandler>(); }

}  // namespace

ServiceRequests* ServiceRequests::installed() { return slot().handler; }

void ServiceRequests::install(ServiceRequests* handler) { slot().handler = handler; }

}  // namespace platform

/*
 * Keeps one lazily made shared object and counts the instances constructed. Until they are set,
 * the string properties point to one common empty string and the integer ones are null.
 */
#include "app/MySingletonClass.h"

#include <atomic>
#include <mutex>

#include "platform/foundation/Log.h"

namespace {

const std::string emptyString;
std::mutex singletonLock;
MySingletonClass* shared = nullptr;
// Atomic because the public constructor can also run outside singletonLock.
std::atomic<int> made{0};

}  // namespace

MySingletonClass::MySingletonClass()
    : var1s_(&emptyString),
      var2s_(&emptyString),
      var3s_(&emptyString),
      var4s_(&emptyString),
      var5s_(&emptyString),
      var6s_(&emptyString),
      var7s_(&emptyString),
      var8s_(&emptyString),
      var9s_(nullptr),
      var10s_(nullptr),
      var11s_(nullptr) {
    ++made;
}

MySingletonClass::~MySingletonClass() { platform::log("Deallocating singleton..."); }

MySingletonClass* MySingletonClass::sharedSingleton() {
    // Covers both the test and the creation, so two first callers cannot make two objects.
    std::lock_guard lock(singletonLock);
    if (!shared) shared = new MySingletonClass();  // lives until the program ends
    return shared;
}

int MySingletonClass::instancesMade() { return made; }

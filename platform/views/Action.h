#pragma once

#include <functional>
#include <string>

namespace platform {

// A target's action: its name (for the dump and the script) and the call to make.
struct Action {
    std::string name;
    std::function<void()> invoke;
};

}  // namespace platform

// A type-checked action of `target`: PLATFORM_ACTION(controller, craftAction).
#define PLATFORM_ACTION(target, method)          \
    ::platform::Action {                         \
#method, [t = (target)] { t->method(); } \
    }

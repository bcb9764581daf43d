#pragma once

#include <string>

namespace platform {

// What went wrong, as the platform describes it to the program.
struct Error {
    std::string description;
};

}  // namespace platform

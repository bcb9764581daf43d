#pragma once

#include <string>
#include <string_view>

namespace platform {

// Percent-encodes every byte of the UTF-8 text but the unreserved characters (letters, digits,
// "-", ".", "_", "~") and those in `keep`, with upper-case hexadecimal digits.
std::string percentEncode(std::string_view text, std::string_view keep = {});

}  // namespace platform

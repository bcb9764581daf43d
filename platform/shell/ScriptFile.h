#pragma once

#include <cstddef>
#include <string>

namespace platform::shell {

// Scripts larger than this are refused before they are read whole.
inline constexpr std::size_t maxScriptFileSize = 4u << 20;

// The text of a script file; throws ScriptError when the path is a directory, cannot be read, or
// holds more than maxScriptFileSize bytes. Pipes and devices are read up to that bound.
std::string readScriptFile(const std::string& path);

}  // namespace platform::shell

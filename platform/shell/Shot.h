#pragma once

#include <string>

namespace platform::shell {

class Session;

// Writes the session's window as PNG at its scale (2 unless one is given); false when there is no window or the file
// cannot be written.
bool writeShot(Session& session, const std::string& file);

}  // namespace platform::shell

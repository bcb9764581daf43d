#pragma once

#include <string>

namespace platform::shell {

class Session;

// Writes the session's window as PNG at its scale (2 unless one is given); answers why it was not
// written, or an empty text.
std::string writeShot(Session& session, const std::string& file);

}  // namespace platform::shell

#pragma once

#include "platform/services/ServiceRecord.h"

namespace platform {

// The services of the desktop: addresses open with xdg-open and mails go to xdg-email, each run
// without a shell with an argument list. Sounds are the window's to play.
ServiceRecord::Backend desktopBackend();

// Hands the mail to xdg-email; answers nothing when it took it, else what went wrong.
std::optional<std::string> sendWithXdgEmail(const Mail& mail);

}  // namespace platform

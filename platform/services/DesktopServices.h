#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/services/CommandLauncher.h"
#include "platform/services/ServiceRecord.h"

namespace platform {

// Whether a service waits for the command it starts: a script run before the window opens does,
// so that runs stay deterministic; the window does not, and hears of the end from its loop.
enum class CommandWaiting { UntilItEnds, No };

// The services of the desktop: addresses open with xdg-open and mails go to xdg-email, each
// started by the launcher with an argument list, without a shell. Sounds are the window's to play.
ServiceRecord::Backend desktopBackend(CommandLauncher& launcher, CommandWaiting waiting);

// The xdg-email argument list for the mail, or why it cannot be handed over.
std::variant<std::vector<std::string>, std::string> xdgEmailArguments(const Mail& mail);

}  // namespace platform

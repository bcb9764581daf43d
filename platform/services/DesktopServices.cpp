#include "platform/services/DesktopServices.h"

#include "platform/services/ExternalCommand.h"

namespace platform {

std::optional<std::string> sendWithXdgEmail(const Mail& mail) {
    std::vector<std::string> arguments = {"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    for (const auto& recipient : mail.toRecipients) {
        // A recipient that begins with "-" would be read as an option.
        if (recipient.empty() || recipient.front() == '-') return "bad recipient \"" + recipient + "\"";
        arguments.push_back(recipient);
    }
    return runCommand(arguments);
}

ServiceRecord::Backend desktopBackend() {
    ServiceRecord::Backend backend;
    // The record has checked the address: http, https or mailto, so it never begins with "-".
    backend.openURL = [](const std::string& url) { return !runCommand({"xdg-open", url}); };
    backend.sendMail = sendWithXdgEmail;
    return backend;
}

}  // namespace platform

/*
 * Turns a request to open an address or send a mail into a command for the launcher. Both backend
 * functions go through one `start` closure, which holds the launcher by reference, so the launcher
 * must outlive the backend.
 */
#include "platform/services/DesktopServices.h"

namespace platform {

std::variant<std::vector<std::string>, std::string> xdgEmailArguments(const Mail& mail) {
    // Each value is an argument of its own, so spaces and quotes in a subject need no escaping;
    // the recipients follow the body.
    std::vector<std::string> arguments = {"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    for (const auto& recipient : mail.toRecipients) {
        // A recipient that begins with "-" would be read as an option.
        if (recipient.empty() || recipient.front() == '-') return "bad recipient \"" + recipient + "\"";
        arguments.push_back(recipient);
    }
    return arguments;
}

ServiceRecord::Backend desktopBackend(CommandLauncher& launcher, CommandWaiting waiting) {
    const auto start = [&launcher, waiting](const std::vector<std::string>& arguments,
                                            CommandLauncher::EndHandler onEnd) {
        const CommandLauncher::ChildId child = launcher.launch(arguments, std::move(onEnd));
        // waitFor returns once the end is reported, so `onEnd` has already run when `start`
        // returns.
        if (waiting == CommandWaiting::UntilItEnds) launcher.waitFor(child);
    };
    ServiceRecord::Backend backend;
    // The record has checked the address: http, https or mailto, so it never begins with "-".
    backend.openURL = [start](const std::string& url) {
        start({"xdg-open", url}, {});
        return true;
    };
    backend.sendMail = [start](const Mail& mail, MailHandOver done) {
        auto arguments = xdgEmailArguments(mail);
        // A refused mail starts no command, and `done` hears why before sendMail returns.
        if (auto* refusal = std::get_if<std::string>(&arguments)) {
            if (done) done(*refusal);
            return;
        }
        // A command that could not start arrives here too, its reason given by failure().
        start(std::get<std::vector<std::string>>(arguments), [done](const CommandEnd& end) {
            if (!done) return;
            if (end.succeeded())
                done(std::nullopt);
            else
                done(end.failure());
        });
    };
    return backend;
}

}  // namespace platform

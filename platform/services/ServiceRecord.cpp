/*
 * Notes what a run asks of sounds, addresses and mails, then passes each request to the backend
 * function where one is set. Recording comes first, so a request stays on record even when the
 * backend fails. An address must pass isOpenableURL before it is recorded or opened.
 */
#include "platform/services/ServiceRecord.h"

#include <algorithm>

#include "platform/foundation/Run.h"
#include "platform/foundation/TextPieces.h"
#include "platform/services/CommandLauncher.h"

namespace platform {

ServiceRecord& ServiceRecord::shared() { return Run::current().part<ServiceRecord>(); }

ServiceRecord::ServiceRecord() { ServiceRequests::install(this); }

ServiceRecord::~ServiceRecord() {
    // A record made later may have installed itself since; its registration is left alone.
    if (ServiceRequests::installed() == this) ServiceRequests::install(nullptr);
}

void ServiceRecord::playSound(const std::string& path) {
    ++soundsPlayed;
    if (backend_.playSound) backend_.playSound(path);
}

bool ServiceRecord::isOpenableURL(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = asciiLowercase(std::string_view(url).substr(0, colon));
    bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    if (control) return false;
    // "mailto:" alone is refused, since something must follow the colon.
    if (scheme == "mailto") return url.size() > colon + 1;
    return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}

bool ServiceRecord::openURL(const std::string& url) {
    if (!isOpenableURL(url)) return false;
    openedURLs.push_back(url);
    if (backend_.openURL) return backend_.openURL(url);
    // Without a backend the recorded address counts as opened.
    return true;
}

bool ServiceRecord::canSendMail() const {
    return canSendMail_ ? *canSendMail_ : CommandLauncher::findOnPath("xdg-email").has_value();
}

void ServiceRecord::sendMail(const Mail& mail, MailHandOver done) {
    sentMails.push_back(mail);
    if (backend_.sendMail)
        backend_.sendMail(mail, std::move(done));
    else if (done)
        done(std::nullopt);
}

}  // namespace platform

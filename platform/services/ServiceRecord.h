#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/views/ServiceRequests.h"

namespace platform {

// A mail as the composer hands it over.
struct Mail {
    std::vector<std::string> toRecipients;
    std::string subject;
    std::string body;
    bool isHTML = false;
};

// Told once how a mail's hand-over ended: with nothing when the mail was taken, else with what
// went wrong.
using MailHandOver = std::function<void(std::optional<std::string> failure)>;

// What the program asked of the platform's services in this run. Headless, that is all that
// happens; the desktop installs a backend that also plays, opens and sends for real. It takes the
// views' requests for the run it lives in.
class ServiceRecord final : public ServiceRequests {
public:
    struct Backend {
        std::function<void(const std::string& soundPath)> playSound;
        std::function<bool(const std::string& url)> openURL;
        // Hands the mail over and calls `done` when that has ended, before it returns or later.
        std::function<void(const Mail& mail, MailHandOver done)> sendMail;
    };

    // The live run's record.
    static ServiceRecord& shared();
    ServiceRecord();
    ~ServiceRecord();
    ServiceRecord(const ServiceRecord&) = delete;
    ServiceRecord& operator=(const ServiceRecord&) = delete;

    void installBackend(Backend backend) { backend_ = std::move(backend); }
    Backend& backend() { return backend_; }

    void playSound(const std::string& path);
    // Only http, https and mailto addresses are handed over.
    bool openURL(const std::string& url) override;
    void recordWebRequest(const std::string& url) override { webRequests.push_back(url); }
    static bool isOpenableURL(const std::string& url);

    // Whether mail can be sent: as set for the run (--can-send-mail), else where xdg-email is on
    // PATH.
    bool canSendMail() const;
    void setCanSendMail(std::optional<bool> canSend) { canSendMail_ = canSend; }
    // Records the mail and hands it to the backend; without one the hand-over ends at once, taken.
    void sendMail(const Mail& mail, MailHandOver done);

    int soundsPlayed = 0;
    std::vector<std::string> openedURLs;
    std::vector<std::string> webRequests;
    std::vector<Mail> sentMails;

private:
    Backend backend_;
    std::optional<bool> canSendMail_;
};

}  // namespace platform

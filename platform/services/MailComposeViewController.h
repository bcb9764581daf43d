#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Error.h"
#include "platform/services/ServiceRecord.h"
#include "platform/views/ViewController.h"

namespace platform {

class Button;
class Label;
class TextView;

enum class MailComposeResult { Cancelled = 0, Saved = 1, Sent = 2, Failed = 3 };

class MailComposeViewController;

class MailComposeViewControllerDelegate {
public:
    virtual ~MailComposeViewControllerDelegate() = default;
    // The error is null where there is none.
    virtual void mailComposeControllerDidFinishWithResultError(MailComposeViewController& controller,
                                                               MailComposeResult result, const Error* error) = 0;
};

// The mail sheet: recipients, subject and body, with "Annuler" and "Envoyer". Sending hands the
// mail to the platform's service; while that goes on "Envoyer" is inactive, and when it has ended
// the composition ends with sent, or failed with the service's error. The delegate is told how
// the composition ended and dismisses the sheet.
class MailComposeViewController : public ViewController {
public:
    MailComposeViewController();
    std::string_view className() const override { return "MailComposeViewController"; }

    static bool canSendMail();

    void setMailComposeDelegate(MailComposeViewControllerDelegate* delegate) { delegate_ = delegate; }
    void setToRecipients(std::vector<std::string> recipients);
    void setSubject(std::string subject);
    void setMessageBodyIsHTML(std::string body, bool isHTML);
    const Mail& mail() const { return mail_; }

    // Ends the composition once: tells the delegate, or without one dismisses the sheet.
    void endComposition(MailComposeResult result, std::optional<Error> error = std::nullopt);
    // The sheet's buttons.
    void send();
    void cancel() { endComposition(MailComposeResult::Cancelled); }
    // Whether the mail is being handed over.
    bool isSending() const { return sending_; }

private:
    Mail mail_;
    MailComposeViewControllerDelegate* delegate_ = nullptr;
    bool ended_ = false;
    bool sending_ = false;
    // Gone with the composer: a hand-over that ends later finds out.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Label* title_ = nullptr;
    Button* send_ = nullptr;
    Label* recipients_ = nullptr;
    Label* subject_ = nullptr;
    TextView* body_ = nullptr;
};

}  // namespace platform

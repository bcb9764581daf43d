/*
 * Shows a mail being composed as a sheet and hands it over for sending. The setters keep `mail_`
 * and the views in step, and `mail_` is what send() passes to the shared ServiceRecord. The
 * outcome comes back through a callback to endComposition, which reports a single result to the
 * delegate or, without one, dismisses the sheet.
 */
#include "platform/services/MailComposeViewController.h"

#include <memory>

#include "platform/foundation/Utf8.h"
#include "platform/services/SheetBar.h"
#include "platform/views/Button.h"
#include "platform/views/Label.h"
#include "platform/views/Screen.h"
#include "platform/views/TextView.h"

namespace platform {

namespace {

constexpr const char* untitled = "Nouveau message";

// The sheet takes the label over; the reference returned is to the label inside it, for callers
// that change its text later.
Label& addFieldLabel(View& sheet, const std::string& text, Color color, Rect frame) {
    auto label = std::make_unique<Label>();
    label->setFont(Font::systemFontOfSize(15));
    label->setText(text);
    label->setTextColor(color);
    label->setBackgroundColor(Color::clearColor());
    label->setFrame(frame);
    return sheet.addSubview(std::move(label));
}

void addSeparator(View& sheet, double y) {
    auto line = std::make_unique<View>(Rect{0, y, sheet.frame().width, 1});
    line->setBackgroundColor(Color::colorWithRedGreenBlueAlpha(0.8, 0.8, 0.82, 1));
    sheet.addSubview(std::move(line));
}

// {"a", "b"} gives "a, b"; an empty list gives empty text.
std::string joined(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& item : list) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

MailComposeViewController::MailComposeViewController() {
    const Size screen = Screen::size;
    auto sheet = std::make_unique<View>(Screen::mainScreenBounds());
    sheet->setBackgroundColor(Color::whiteColor());
    SheetBar bar = addSheetBar(*sheet, untitled, {"cancel", [this] { cancel(); }}, {"send", [this] { send(); }});
    // These pointers, like the ones set below, do not own their views: they hold only while the
    // sheet's views exist.
    title_ = &bar.title;
    send_ = &bar.send;
    const Color grey = Color::colorWithRedGreenBlueAlpha(0.5, 0.5, 0.52, 1);
    addFieldLabel(*sheet, "À :", grey, {8, 44, 40, 44});
    // Rows are 44 high with a line of 1 between them: 44 to 88, the line at 88, the next row from
    // 89 to 133. The width leaves 8 free at the right, as 48 + width - 56 = width - 8.
    recipients_ = &addFieldLabel(*sheet, "", Color::blackColor(), {48, 44, screen.width - 56, 44});
    addSeparator(*sheet, 88);
    addFieldLabel(*sheet, "Objet :", grey, {8, 89, 60, 44});
    subject_ = &addFieldLabel(*sheet, "", Color::blackColor(), {68, 89, screen.width - 76, 44});
    addSeparator(*sheet, 133);
    auto body = std::make_unique<TextView>();
    body->setFont(Font::systemFontOfSize(15));
    body->setFrame({0, 134, screen.width, screen.height - 134});
    body_ = &sheet->addSubview(std::move(body));
    // Comes last, since the sheet is moved away here.
    setView(std::move(sheet));
}

bool MailComposeViewController::canSendMail() { return ServiceRecord::shared().canSendMail(); }

void MailComposeViewController::setToRecipients(std::vector<std::string> recipients) {
    mail_.toRecipients = std::move(recipients);
    // Read from `mail_`, as the parameter has been moved from.
    recipients_->setText(joined(mail_.toRecipients));
}

void MailComposeViewController::setSubject(std::string subject) {
    mail_.subject = std::move(subject);
    subject_->setText(mail_.subject);
    // An empty subject brings the default title back.
    title_->setText(mail_.subject.empty() ? std::string(untitled) : mail_.subject);
}

void MailComposeViewController::setMessageBodyIsHTML(std::string body, bool isHTML) {
    mail_.body = std::move(body);
    mail_.isHTML = isHTML;
    // The view gets the same text whatever `isHTML` says; the flag is only stored with the mail.
    body_->setText(mail_.body);
}

// The first result wins and later calls do nothing. `ended_` is set before the delegate is called,
// so a call back into here from the delegate is ignored as well. The error pointer is good only
// during the delegate's call, as it points into this function's parameter.
void MailComposeViewController::endComposition(MailComposeResult result, std::optional<Error> error) {
    if (ended_) return;
    ended_ = true;
    // The error comes from outside (a script, a command's output): it is shown as UTF-8.
    if (error) error->description = repairUtf8(error->description);
    // The delegate dismisses the sheet, which may destroy it: nothing follows.
    if (delegate_)
        delegate_->mailComposeControllerDidFinishWithResultError(*this, result, error ? &*error : nullptr);
    else
        dismissModalViewControllerAnimated(true);
}

void MailComposeViewController::send() {
    if (ended_ || sending_) return;
    // Set before the hand-over, because the callback may run inside sendMail and clears both
    // again.
    sending_ = true;
    send_->setEnabled(false);
    // The hand-over may end before sendMail returns (headless, or a script that waits for it) or
    // later from the event loop; the composer may be gone by then, or ended by "Annuler".
    ServiceRecord::shared().sendMail(mail_,
                                     [this, alive = std::weak_ptr<bool>(alive_)](std::optional<std::string> failure) {
                                         // Must precede any use of `this`, which may point to a
                                         // destroyed composer.
                                         if (alive.expired()) return;
                                         // The state is restored before endComposition, after
                                         // which the composer may no longer exist. If the
                                         // composition ended in the meantime, endComposition
                                         // returns without reporting anything.
                                         sending_ = false;
                                         send_->setEnabled(true);
                                         if (failure)
                                             endComposition(MailComposeResult::Failed, Error{*failure});
                                         else
                                             endComposition(MailComposeResult::Sent);
                                     });
}

}  // namespace platform

/*
 * Builds the tweet card over a dimmed backdrop and ends it through send() or cancel(), which its
 * bar's buttons call. Both share ended_, so whichever comes first wins and later calls do nothing.
 * Only send() opens an address before the sheet is dismissed.
 */
#include "platform/services/TweetComposeViewController.h"

#include <memory>

#include "platform/foundation/PercentEncoding.h"
#include "platform/services/SheetBar.h"
#include "platform/views/Application.h"
#include "platform/views/Screen.h"
#include "platform/views/TextView.h"

namespace platform {

TweetComposeViewController::TweetComposeViewController() {
    auto backdrop = std::make_unique<View>(Screen::mainScreenBounds());
    backdrop->setBackgroundColor(Color::colorWithRedGreenBlueAlpha(0, 0, 0, 0.4));
    const Rect cardFrame{8, 30, Screen::size.width - 16, 200};
    auto card = std::make_unique<View>(cardFrame);
    card->setBackgroundColor(Color::colorWithRedGreenBlueAlpha(0.96, 0.96, 0.92, 1));
    card->layer().cornerRadius = 10;
    card->layer().borderColor = Color::colorWithRedGreenBlueAlpha(0.55, 0.55, 0.55, 1);
    card->layer().borderWidth = 1;
    // Both actions hold a bare pointer to this controller, so they must not run after it is
    // destroyed.
    addSheetBar(*card, "Tweet", {"cancel", [this] { cancel(); }}, {"send", [this] { send(); }});
    auto text = std::make_unique<TextView>();
    text->setFont(Font::systemFontOfSize(16));
    text->setBackgroundColor(Color::clearColor());
    // Leaves 6 points at each side and below: 50 + 144 = 194 of the card's 200.
    text->setFrame({6, 50, cardFrame.width - 12, 144});
    // The card owns the text view; moving the card's unique_ptr afterwards leaves this pointer
    // valid.
    textView_ = &card->addSubview(std::move(text));
    backdrop->addSubview(std::move(card));
    setView(std::move(backdrop));
}

void TweetComposeViewController::setInitialText(std::string text) {
    text_ = std::move(text);
    textView_->setText(text_);
}

void TweetComposeViewController::send() {
    if (ended_) return;
    ended_ = true;
    // Encoding matters here: a raw "&" or "#" in the text would cut the query value short.
    Application::sharedApplication().openURL(std::string(shareAddress) + percentEncode(text_));
    dismissModalViewControllerAnimated(true);
}

void TweetComposeViewController::cancel() {
    if (ended_) return;
    ended_ = true;
    dismissModalViewControllerAnimated(true);
}

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

#include "platform/views/ViewController.h"

namespace platform {

class TextView;

// The tweet sheet over the dimmed screen: the text with "Annuler" and "Envoyer". Sending opens
// the share address with the text percent-encoded; either button closes the sheet.
class TweetComposeViewController : public ViewController {
public:
    TweetComposeViewController();
    std::string_view className() const override { return "TweetComposeViewController"; }

    static constexpr std::string_view shareAddress = "https://twitter.com/intent/tweet?text=";

    void setInitialText(std::string text);
    const std::string& initialText() const { return text_; }

    void send();
    void cancel();

private:
    std::string text_;
    TextView* textView_ = nullptr;
    bool ended_ = false;
};

}  // namespace platform

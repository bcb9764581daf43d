#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/views/AnimationClock.h"
#include "platform/views/View.h"

namespace platform {

class AlertView;

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(AlertView& alertView, int buttonIndex) = 0;
};

// A box of title, message and buttons over the dimmed window, in front of everything. The cancel
// button has index 0 where there is one, the other buttons follow; any button closes the alert.
class AlertView : public View {
public:
    AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
              std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles);
    PLATFORM_VISITED_ELEMENT

    // Shows the alert in the key window, which owns it from then on; without a key window the
    // alert is dropped. Answers the alert shown.
    static AlertView* show(std::unique_ptr<AlertView> alert);

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& cancelButtonTitle() const { return cancelButtonTitle_; }
    const std::vector<std::string>& otherButtonTitles() const { return otherButtonTitles_; }
    int cancelButtonIndex() const { return cancelButtonTitle_ ? 0 : -1; }
    // Shown, and not closing.
    bool isVisible() const { return superview() && !dismissing_; }

    // Tells the delegate, then fades out and leaves the window.
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);

    static constexpr double fadeDurationMs = 200;
    // The box shows this many characters of a longer message at most, then "…", cut where a cursor
    // could stand. Its texts show control characters but tab and line feed as escapes ("\x1b") and
    // bytes that are no UTF-8 as U+FFFD, as the log does; the accessors keep the texts as given.
    static constexpr std::size_t shownMessageCharacters = 10000;

private:
    void layOut();

    std::string title_;
    std::string message_;
    AlertViewDelegate* delegate_;
    std::optional<std::string> cancelButtonTitle_;
    std::vector<std::string> otherButtonTitles_;
    bool dismissing_ = false;
    Animation fade_;
};

}  // namespace platform

#include "platform/views/AlertView.h"

#include <algorithm>

#include "platform/foundation/Utf8.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Application.h"
#include "platform/views/BevelledButton.h"
#include "platform/views/Label.h"
#include "platform/views/Screen.h"
#include "platform/views/TextMetrics.h"
#include "platform/views/TextView.h"
#include "platform/views/Window.h"

namespace platform {

namespace {

constexpr double boxWidth = 284;
constexpr double inset = 12;
constexpr double buttonHeight = 43;
// The least space kept between the box and the screen's edges.
constexpr double screenMargin = 10;

// A text as the box shows it: from outside, so cleaned as the log cleans its lines but with its
// line breaks and tabs, and cut short at a cursor position after `maxCharacters` characters.
std::string shownText(const std::string& text, std::size_t maxCharacters) {
    std::string shown = printableText(text, LineFeeds::Kept);
    const std::size_t kept = TextMetrics::cutAt(shown, maxCharacters);
    if (kept >= shown.size()) return shown;
    shown.resize(kept);
    return shown + "…";
}

template <class T>
std::unique_ptr<T> alertText(const std::string& text, Font font, Rect frame) {
    auto view = std::make_unique<T>();
    view->setFont(std::move(font));
    view->setText(text);
    view->setTextColor(Color::whiteColor());
    view->setBackgroundColor(Color::clearColor());
    view->setTextAlignment(TextAlignment::Center);
    view->setFrame(frame);
    return view;
}

std::unique_ptr<Label> alertLabel(const std::string& text, Font font, Rect frame) {
    auto label = alertText<Label>(text, std::move(font), frame);
    label->setLineBreakMode(LineBreakMode::WordWrap);
    label->setNumberOfLines(0);
    return label;
}

// A message too long for the screen scrolls in its place; its lines keep the label's width.
std::unique_ptr<TextView> scrolledMessage(const std::string& text, Font font, Rect frame) {
    auto view = alertText<TextView>(
        text, std::move(font), {frame.x - TextView::inset, frame.y, frame.width + 2 * TextView::inset, frame.height});
    view->setEditable(false);
    return view;
}

}  // namespace

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
                     std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : View(Screen::mainScreenBounds()),
      title_(std::move(title)),
      message_(std::move(message)),
      delegate_(delegate),
      cancelButtonTitle_(std::move(cancelButtonTitle)),
      otherButtonTitles_(std::move(otherButtonTitles)) {
    setBackgroundColor(Color::colorWithRedGreenBlueAlpha(0, 0, 0, 0.45));
    layOut();
}

void AlertView::layOut() {
    auto box = std::make_unique<View>();
    box->setBackgroundColor(Color::colorWithRedGreenBlueAlpha(0.02, 0.09, 0.27, 0.86));
    box->layer().cornerRadius = 10;
    box->layer().borderColor = Color::colorWithRedGreenBlueAlpha(1, 1, 1, 0.85);
    box->layer().borderWidth = 2;

    const double width = boxWidth - 2 * inset;
    double y = 16;
    Font titleFont = Font::boldSystemFontOfSize(18);
    const std::string shownTitle = printableText(title_, LineFeeds::Kept);
    double titleHeight = std::max(22.0, TextMetrics::heightOf(shownTitle, titleFont, width));
    box->addSubview(alertLabel(shownTitle, titleFont, {inset, y, width, titleHeight}));
    y += titleHeight + 6;

    // The other buttons first, the cancel button at the bottom.
    std::vector<std::pair<std::string, int>> buttons;
    int first = cancelButtonTitle_ ? 1 : 0;
    for (size_t i = 0; i < otherButtonTitles_.size(); ++i)
        buttons.emplace_back(otherButtonTitles_[i], first + static_cast<int>(i));
    if (cancelButtonTitle_) buttons.emplace_back(*cancelButtonTitle_, 0);
    const double buttonsHeight = buttons.empty() ? 0 : buttons.size() * (buttonHeight + 8) - 8;

    if (!message_.empty()) {
        // Cut short: laid out whole, a far longer message comes back as one line and does not scroll.
        const std::string message = shownText(message_, shownMessageCharacters);
        Font messageFont = Font::systemFontOfSize(16);
        const double messageHeight = TextMetrics::heightOf(message, messageFont, width);
        // What the screen leaves for the message once the rest of the box has its place.
        const double room = frame().height - 2 * screenMargin - (y + 14 + buttonsHeight + 14);
        if (messageHeight <= room) {
            box->addSubview(alertLabel(message, messageFont, {inset, y, width, messageHeight}));
            y += messageHeight;
        } else {
            const double shown = std::max(room, messageFont.size * 2);
            box->addSubview(scrolledMessage(message, messageFont, {inset, y, width, shown}));
            y += shown;
        }
    }
    y += 14;
    for (const auto& [title, index] : buttons) {
        int buttonIndex = index;
        box->addSubview(makeBevelledButton(
            printableText(title, LineFeeds::Kept), Color::colorWithRedGreenBlueAlpha(0.42, 0.48, 0.64, 0.75), 18,
            {inset, y, width, buttonHeight}, {"dismissWithClickedButtonIndex", [this, buttonIndex] {
                                                  dismissWithClickedButtonIndex(buttonIndex, true);
                                              }}));
        y += buttonHeight + 8;
    }
    double height = (buttons.empty() ? y : y - 8) + 14;
    box->setFrame({(frame().width - boxWidth) / 2, std::max(0.0, (frame().height - height) / 2), boxWidth, height});
    addSubview(std::move(box));
}

AlertView* AlertView::show(std::unique_ptr<AlertView> alert) {
    Window* window = Application::sharedApplication().keyWindow();
    if (!window || !alert) return nullptr;
    alert->setFrame({0, 0, window->frame().width, window->frame().height});
    return &window->addSubview(std::move(alert));
}

void AlertView::dismissWithClickedButtonIndex(int buttonIndex, bool animated) {
    if (dismissing_) return;
    dismissing_ = true;
    setUserInteractionEnabled(false);
    if (delegate_) delegate_->alertViewClickedButtonAtIndex(*this, buttonIndex);
    if (!animated) {
        detachFromSuperview();
        return;
    }
    // Leaves the window once faded, never inside the tap that closed it.
    fade_ = AnimationClock::shared().animate(
        fadeDurationMs, [this](double f) { setAlpha(1 - f); }, [this] { detachFromSuperview(); });
}

}  // namespace platform

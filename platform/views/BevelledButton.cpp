#include "platform/views/BevelledButton.h"

namespace platform {

std::unique_ptr<Button> makeBevelledButton(const std::string& title, Color fill, double titleSize, Rect frame,
                                           Action action) {
    auto button = Button::buttonWithType(ButtonTypeCustom);
    button->setTitleForState(title, ControlStateNormal);
    button->setTitleColorForState(Color::whiteColor(), ControlStateNormal);
    button->setTitleFont(Font::boldSystemFontOfSize(titleSize));
    button->setBackgroundColor(fill);
    button->layer().cornerRadius = 5;
    button->layer().borderColor = Color::colorWithRedGreenBlueAlpha(0.08, 0.12, 0.22, 0.8);
    button->layer().borderWidth = 1;
    button->addTargetAction(std::move(action), ControlEventTouchUpInside);
    button->setFrame(frame);
    return button;
}

}  // namespace platform

/*
 * Builds a Button through its own setters and layer and hands it to the caller, who owns it and
 * still has to add it to a view.
 */
#include "platform/views/BevelledButton.h"

namespace platform {

std::unique_ptr<Button> makeBevelledButton(const std::string& title, Color fill, double titleSize, Rect frame,
                                           Action action) {
    auto button = Button::buttonWithType(ButtonType::Custom);
    button->setTitleForState(title, ControlState::Normal);
    button->setTitleColorForState(Color::whiteColor(), ControlState::Normal);
    button->setTitleFont(Font::boldSystemFontOfSize(titleSize));
    button->setBackgroundColor(fill);
    button->layer().cornerRadius = 5;
    button->layer().borderColor = Color::colorWithRedGreenBlueAlpha(0.08, 0.12, 0.22, 0.8);
    button->layer().borderWidth = 1;
    // Button sends this only when the touch ends inside its bounds, so sliding off first gives up
    // the tap.
    button->addTargetAction(std::move(action), ControlEvents::TouchUpInside);
    button->setFrame(frame);
    return button;
}

}  // namespace platform

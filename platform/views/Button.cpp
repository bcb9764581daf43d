/*
 * Turns touches into action calls: a touch sets the highlight, and ending it inside an enabled
 * button calls the matching targets. Titles, title colours and pictures are stored for the Normal
 * state alone; for another state the setters change nothing.
 */
#include "platform/views/Button.h"

namespace platform {

std::unique_ptr<Button> Button::buttonWithType(ButtonType type) { return std::unique_ptr<Button>(new Button(type)); }

void Button::setTitleForState(std::string title, ControlState state) {
    if (state == ControlState::Normal) title_ = std::move(title);
}

void Button::setTitleColorForState(Color color, ControlState state) {
    if (state == ControlState::Normal) titleColor_ = color;
}

void Button::setBackgroundImageForState(ImageRef image, ControlState state) {
    if (state == ControlState::Normal) backgroundImage_ = std::move(image);
}

void Button::addTargetAction(Action action, ControlEvents controlEvents) {
    targets_.push_back({std::move(action), controlEvents});
}

// The pointer leads into targets_, so adding another target may invalidate it.
const Action* Button::touchUpInsideAction() const {
    for (const auto& t : targets_)
        if (any(t.events & ControlEvents::TouchUpInside)) return &t.action;
    return nullptr;
}

void Button::sendActionsForControlEvents(ControlEvents controlEvents) {
    // An action may destroy this button's screen; copy what is to be called first.
    std::vector<std::function<void()>> calls;
    // Events match by overlap: a target for TouchDown | TouchUpInside (1 | 64 = 65) is called for
    // TouchUpInside, as 65 & 64 is 64. Empty callables are left out, since calling one would
    // throw.
    for (const auto& t : targets_)
        if (any(t.events & controlEvents) && t.action.invoke) calls.push_back(t.action.invoke);
    for (auto& call : calls) call();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) highlighted_ = false;
}

void Button::touchesBegan(Point p) {
    highlighted_ = enabled_ && pointInside(p);
    if (highlighted_) sendActionsForControlEvents(ControlEvents::TouchDown);
}

void Button::touchesMoved(Point p) { highlighted_ = enabled_ && pointInside(p); }

void Button::touchesEnded(Point p) {
    // Cleared before sending, because the action may destroy the button and no member may be
    // touched afterwards.
    highlighted_ = false;
    if (enabled_ && pointInside(p)) sendActionsForControlEvents(ControlEvents::TouchUpInside);
}

void Button::touchesCancelled() { highlighted_ = false; }

}  // namespace platform

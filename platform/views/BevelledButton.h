#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Color.h"
#include "platform/foundation/Geometry.h"
#include "platform/views/Action.h"
#include "platform/views/Button.h"

namespace platform {

// A custom button drawn as a filled rounded rectangle with a thin dark border and a white bold
// title: the bar buttons of the sheets and the buttons of alerts.
std::unique_ptr<Button> makeBevelledButton(const std::string& title, Color fill, double titleSize, Rect frame,
                                           Action action);

// The fills of a sheet's bar buttons: plain, and the one that confirms.
inline Color plainBarButtonFill() { return Color::colorWithRedGreenBlueAlpha(0.40, 0.49, 0.63, 1); }
inline Color doneBarButtonFill() { return Color::colorWithRedGreenBlueAlpha(0.16, 0.38, 0.86, 1); }

}  // namespace platform

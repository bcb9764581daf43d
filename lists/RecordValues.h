#pragma once

#include <optional>
#include <string_view>

#include "platform/foundation/Color.h"

namespace lists {

// A number at the start of a text, as the platform's strings read one: leading blanks, a
// sign, digits; 0 where no number begins.
double floatValue(std::string_view text);
long integerValue(std::string_view text);

// "red,green,blue,alpha", each from 0 to 1; parts past the fourth are ignored. A string of
// fewer than four parts gives no colour.
std::optional<platform::Color> colorFromString(std::string_view text);

}  // namespace lists

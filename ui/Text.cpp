/*
 * Turns a Text into an owned string, by copy or lookup.
 */
#include "ui/Text.h"

#include "ui/Shared.h"

namespace ui {

std::string Text::shown() const { return kind == Kind::Localized ? localizedText(literal) : std::string(literal); }

}  // namespace ui

#pragma once

#include <string>
#include <string_view>

namespace ui {

// A text of a screen: a literal shown as it stands, or the localized text of the literal, looked
// up each time it is shown.
struct Text {
    enum class Kind { Literal, Localized };

    std::string_view literal;
    Kind kind = Kind::Literal;

    std::string shown() const;
};

constexpr Text literal(std::string_view text) { return {text, Text::Kind::Literal}; }
constexpr Text localized(std::string_view text) { return {text, Text::Kind::Localized}; }

}  // namespace ui

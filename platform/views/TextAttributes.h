/*
 * Plain storage for the text properties that text-showing classes inherit; the setters only
 * replace values, so they trigger no layout or measuring.
 */
#pragma once

#include <string>

#include "platform/foundation/Color.h"
#include "platform/foundation/Font.h"

namespace platform {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// The text, font, colour and alignment that labels, text views and text fields share.
class TextAttributes {
public:
    // There is no default font, so each inheriting class has to name its own, while text starts
    // empty, black and left-aligned.
    explicit TextAttributes(Font font) : font_(std::move(font)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }
    const Color& textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment) { textAlignment_ = alignment; }

private:
    std::string text_;
    Font font_;
    Color textColor_ = Color::blackColor();
    TextAlignment textAlignment_ = TextAlignment::Left;
};

}  // namespace platform

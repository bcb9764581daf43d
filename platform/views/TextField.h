#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/Label.h"
#include "platform/views/View.h"

namespace platform {

enum TextBorderStyle { TextBorderStyleNone = 0, TextBorderStyleLine = 1, TextBorderStyleBezel = 2, TextBorderStyleRoundedRect = 3 };
enum KeyboardType { KeyboardTypeDefault = 0 };

// A one-line text entry; there is no keyboard, so it shows its text or placeholder.
class TextField : public View {
public:
    std::string_view kind() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }
    const Color& textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    int textAlignment() const { return textAlignment_; }
    void setTextAlignment(int alignment) { textAlignment_ = alignment; }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style) { borderStyle_ = style; }
    int keyboardType() const { return keyboardType_; }
    void setKeyboardType(int type) { keyboardType_ = type; }

private:
    std::string text_;
    std::string placeholder_;
    Font font_{"Helvetica", 12};
    Color textColor_ = Color::blackColor();
    int textAlignment_ = TextAlignmentLeft;
    int borderStyle_ = TextBorderStyleNone;
    int keyboardType_ = KeyboardTypeDefault;
};

}  // namespace platform

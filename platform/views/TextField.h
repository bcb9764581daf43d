#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/TextAttributes.h"
#include "platform/views/View.h"

namespace platform {

enum TextBorderStyle {
    TextBorderStyleNone = 0,
    TextBorderStyleLine = 1,
    TextBorderStyleBezel = 2,
    TextBorderStyleRoundedRect = 3
};
enum KeyboardType { KeyboardTypeDefault = 0 };

// A one-line text entry; there is no keyboard, so it shows its text or placeholder.
class TextField : public View, public TextAttributes {
public:
    TextField() : TextAttributes(Font{"Helvetica", 12}) {}
    std::string_view kind() const override { return "TextField"; }

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style) { borderStyle_ = style; }
    int keyboardType() const { return keyboardType_; }
    void setKeyboardType(int type) { keyboardType_ = type; }

private:
    std::string placeholder_;
    int borderStyle_ = TextBorderStyleNone;
    int keyboardType_ = KeyboardTypeDefault;
};

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/Font.h"
#include "platform/views/TextAttributes.h"
#include "platform/views/View.h"

namespace platform {

enum class TextBorderStyle { None = 0, Line = 1, Bezel = 2, RoundedRect = 3 };
enum class KeyboardType { Default = 0 };

// A one-line text entry: its text, or its placeholder while it is empty. A tap on it starts
// editing, with the caret at the end of the text; typed text goes in at the caret.
class TextField : public View, public TextAttributes {
public:
    TextField() : TextAttributes(Font{"Helvetica", 12}) {}
    PLATFORM_VISITED_ELEMENT

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style) { borderStyle_ = style; }
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing() { editing_ = false; }
    // The caret, as a byte offset into the text at the start of a character.
    size_t caret() const;
    // Inserts UTF-8 text at the caret, leaving control characters out; the caret follows it.
    void insertText(std::string_view typed);
    // Removes the whole character before the caret.
    void deleteBackward();

    void touchesEnded(Point p) override;

private:
    std::string placeholder_;
    TextBorderStyle borderStyle_ = TextBorderStyle::None;
    KeyboardType keyboardType_ = KeyboardType::Default;
    bool editing_ = false;
    size_t caret_ = 0;
};

}  // namespace platform

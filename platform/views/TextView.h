#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/Label.h"
#include "platform/views/ScrollView.h"

namespace platform {

// Wrapped text that scrolls when it is taller than the frame.
class TextView : public ScrollView {
public:
    TextView() { setBackgroundColor(Color::whiteColor()); }
    std::string_view kind() const override { return "TextView"; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }
    const Color& textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    int textAlignment() const { return textAlignment_; }
    void setTextAlignment(int alignment) { textAlignment_ = alignment; }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    Size contentSize() const override;
    // Space between the frame and the text.
    static constexpr double inset = 8;

private:
    std::string text_;
    Font font_{"Helvetica", 12};
    Color textColor_ = Color::blackColor();
    int textAlignment_ = TextAlignmentLeft;
    bool editable_ = true;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/View.h"

namespace platform {

enum TextAlignment { TextAlignmentLeft = 0, TextAlignmentCenter = 1, TextAlignmentRight = 2 };
enum LineBreakMode {
    LineBreakModeWordWrap = 0,
    LineBreakModeCharacterWrap = 1,
    LineBreakModeClip = 2,
    LineBreakModeHeadTruncation = 3,
    LineBreakModeTailTruncation = 4,
    LineBreakModeMiddleTruncation = 5,
};

// A text in one font and colour; lets touches through.
class Label : public View {
public:
    Label() { setUserInteractionEnabled(false); }
    std::string_view kind() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void setFont(Font font) { font_ = std::move(font); }
    const Color& textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    int textAlignment() const { return textAlignment_; }
    void setTextAlignment(int alignment) { textAlignment_ = alignment; }
    int lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(int mode) { lineBreakMode_ = mode; }
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) { numberOfLines_ = lines; }

private:
    std::string text_;
    Font font_{"Helvetica", 17};
    Color textColor_ = Color::blackColor();
    int textAlignment_ = TextAlignmentLeft;
    int lineBreakMode_ = LineBreakModeTailTruncation;
    int numberOfLines_ = 1;
};

}  // namespace platform

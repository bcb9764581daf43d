#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/TextAttributes.h"
#include "platform/views/View.h"

namespace platform {

enum LineBreakMode {
    LineBreakModeWordWrap = 0,
    LineBreakModeCharacterWrap = 1,
    LineBreakModeClip = 2,
    LineBreakModeHeadTruncation = 3,
    LineBreakModeTailTruncation = 4,
    LineBreakModeMiddleTruncation = 5,
};

// A text in one font and colour; lets touches through.
class Label : public View, public TextAttributes {
public:
    Label() : TextAttributes(Font{"Helvetica", 17}) { setUserInteractionEnabled(false); }
    void accept(ViewVisitor& visitor) override { visitor.visit(*this); }
    void accept(ConstViewVisitor& visitor) const override { visitor.visit(*this); }

    int lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(int mode) { lineBreakMode_ = mode; }
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) { numberOfLines_ = lines; }

private:
    int lineBreakMode_ = LineBreakModeTailTruncation;
    int numberOfLines_ = 1;
};

}  // namespace platform

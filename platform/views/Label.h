/*
 * Keeps a label's line breaking and line count as plain settings beside the text attributes it
 * inherits; no text is measured or laid out here.
 */
#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/TextAttributes.h"
#include "platform/views/View.h"

namespace platform {

enum class LineBreakMode {
    WordWrap = 0,
    CharacterWrap = 1,
    Clip = 2,
    HeadTruncation = 3,
    TailTruncation = 4,
    MiddleTruncation = 5,
};

// A text in one font and colour; lets touches through.
class Label : public View, public TextAttributes {
public:
    Label() : TextAttributes(Font{"Helvetica", 17}) { setUserInteractionEnabled(false); }
    PLATFORM_VISITED_ELEMENT

    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode) { lineBreakMode_ = mode; }
    int numberOfLines() const { return numberOfLines_; }
    // The count is stored as given, with no range check.
    void setNumberOfLines(int lines) { numberOfLines_ = lines; }

private:
    // With the single line below, a new label asks for its tail to be truncated.
    LineBreakMode lineBreakMode_ = LineBreakMode::TailTruncation;
    int numberOfLines_ = 1;
};

}  // namespace platform

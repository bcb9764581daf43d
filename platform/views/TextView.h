#pragma once

#include <string>

#include "platform/foundation/Font.h"
#include "platform/views/ScrollView.h"
#include "platform/views/TextAttributes.h"

namespace platform {

// Wrapped text that scrolls when it is taller than the frame.
class TextView : public ScrollView, public TextAttributes {
public:
    TextView() : TextAttributes(Font{"Helvetica", 12}) { setBackgroundColor(Color::whiteColor()); }
    PLATFORM_VISITED_ELEMENT

    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    Size contentSize() const override;
    // Space between the frame and the text.
    static constexpr double inset = 8;

private:
    bool editable_ = true;
};

}  // namespace platform

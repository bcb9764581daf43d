/*
 * Wraps the text between the side insets, then adds the top and bottom insets to its height.
 */
#include "platform/views/TextView.h"

#include "platform/views/TextMetrics.h"

namespace platform {

Size TextView::contentSize() const {
    double width = frame().width - 2 * inset;
    return {frame().width, TextMetrics::heightOf(text(), font(), width) + 2 * inset};
}

}  // namespace platform

#include "platform/views/TextView.h"

#include "platform/views/TextMetrics.h"

namespace platform {

Size TextView::contentSize() const {
    double width = frame().width - 2 * inset;
    return {frame().width, TextMetrics::heightOf(text_, font_, width) + 2 * inset};
}

}  // namespace platform

#pragma once

#include <functional>
#include <string>

#include "platform/foundation/Font.h"

namespace platform {

// Text measurement for layout (text view and alert heights, bar button widths). The renderer installs a
// measurer that lays text out with real fonts; without one, an estimate is used.
struct TextMetrics {
    using Measure = std::function<double(const std::string& text, const Font& font, double width)>;

    // Height of the text wrapped at `width`.
    static double heightOf(const std::string& text, const Font& font, double width);
    // Width of the text on one line.
    static double widthOf(const std::string& text, const Font& font);
    // For the live run.
    static void install(Measure height, Measure width);
};

}  // namespace platform

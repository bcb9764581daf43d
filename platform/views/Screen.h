#pragma once

#include <cmath>

#include "platform/foundation/Geometry.h"

namespace platform {

// The phone's screen: 320 × 480 points, no status bar.
struct Screen {
    static constexpr Size size{320, 480};
    static constexpr Rect mainScreenBounds() { return {0, 0, size.width, size.height}; }
    // The screen's width and height in whole pixels at `scale` pixels per point.
    static int pixelWidth(double scale) { return int(std::lround(size.width * scale)); }
    static int pixelHeight(double scale) { return int(std::lround(size.height * scale)); }
};

}  // namespace platform

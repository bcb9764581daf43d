#pragma once

#include "platform/foundation/Geometry.h"

namespace platform {

// The phone's screen: 320 × 480 points, no status bar.
struct Screen {
    static constexpr Size size{320, 480};
    static constexpr Rect mainScreenBounds() { return {0, 0, size.width, size.height}; }
};

}  // namespace platform

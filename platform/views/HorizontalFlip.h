#pragma once

#include "platform/foundation/Geometry.h"

namespace platform {

// The horizontal flip between a presented screen and the screens behind it: the screen turns
// about its vertical centre line, in perspective, its right edge coming forward. The screens
// behind show until they stand edge-on, halfway; their back is the presented screen, which
// turns in over the second half.
class HorizontalFlip {
public:
    // From 0, the screens behind facing the viewer, to 1, the presented screen facing it.
    HorizontalFlip(Size screen, double progress);

    bool showsPresented() const { return progress_ > 0.5; }
    // How far the showing side has turned from facing the viewer, in radians: from 0 to π/2 for
    // the screens behind, from −π/2 to 0 for the presented screen.
    double angle() const;

    // Where the vertical line at `x` of the showing side is drawn, and the scale of its height
    // there, about the screen's horizontal centre line.
    struct Line {
        double x;
        double scale;
    };
    Line project(double x) const;

    // The distance of the eye from the screen, in points.
    static constexpr double eyeDistance = 500;

private:
    Size screen_;
    double progress_;
};

}  // namespace platform

/*
 * Draws the turn line by line: progress picks the showing side and its angle, and project() places
 * one vertical line of that side.
 */
#include "platform/views/HorizontalFlip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

HorizontalFlip::HorizontalFlip(Size screen, double progress)
    : screen_(screen), progress_(std::clamp(progress, 0.0, 1.0)) {}

double HorizontalFlip::angle() const { return std::numbers::pi * (showsPresented() ? progress_ - 1 : progress_); }

HorizontalFlip::Line HorizontalFlip::project(double x) const {
    const double centre = screen_.width / 2;
    const double u = x - centre;
    const double depth = u * std::sin(angle());  // towards the eye
    // At progress 0.25 on a 320-wide screen, x = 320 gives depth 113, scale 1.29 and a drawn x
    // near 306.
    const double scale = eyeDistance / (eyeDistance - depth);
    return {centre + u * std::cos(angle()) * scale, scale};
}

}  // namespace platform

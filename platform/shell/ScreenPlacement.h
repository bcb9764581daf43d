#pragma once

#include "platform/foundation/Geometry.h"

namespace platform::shell {

// Where the screen lies in a drawable of some size in pixels: as large as it fits, its
// 2:3 shape kept, centred, with bands where the shapes differ. Drawing and touches both go
// through it, so that a touch lands where it is drawn.
class ScreenPlacement {
public:
    ScreenPlacement() = default;
    ScreenPlacement(int drawableWidth, int drawableHeight);

    // Pixels per point.
    double scale() const { return scale_; }
    // The screen's rectangle, in pixels of the drawable.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    Point pointAt(Point pixel) const { return {(pixel.x - x_) / scale_, (pixel.y - y_) / scale_}; }
    Point pixelAt(Point point) const { return {x_ + point.x * scale_, y_ + point.y * scale_}; }

    // The scale a window opens at when none is asked for: the largest of 2, 1.5 and 1 at which the
    // screen and the frame around it (as many more pixels) fit the area; where none does, the
    // largest that fits in steps of 1/16 down to the smallest scale, else that.
    static double largestFitting(int areaWidth, int areaHeight, int frameWidth, int frameHeight);
    static constexpr double smallestScale = 0.5;

private:
    double scale_ = 1;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::shell

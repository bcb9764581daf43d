/*
 * Computes where the screen lies in a drawable, and the scale a window opens at.
 */
#include "platform/shell/ScreenPlacement.h"

#include <algorithm>

#include "platform/views/Screen.h"

namespace platform::shell {

ScreenPlacement::ScreenPlacement(int drawableWidth, int drawableHeight) {
    const Size screen = Screen::size;
    // The smaller ratio makes both sides fit; the floor of 0.01 keeps pointAt from dividing by
    // zero when the drawable is empty.
    scale_ = std::max(0.01, std::min(drawableWidth / screen.width, drawableHeight / screen.height));
    width_ = Screen::pixelWidth(scale_);
    height_ = Screen::pixelHeight(scale_);
    x_ = (drawableWidth - width_) / 2;
    y_ = (drawableHeight - height_) / 2;
}

double ScreenPlacement::largestFitting(int areaWidth, int areaHeight, int frameWidth, int frameHeight) {
    const Size screen = Screen::size;
    const auto fits = [&](double scale) {
        return screen.width * scale + frameWidth <= areaWidth && screen.height * scale + frameHeight <= areaHeight;
    };
    for (double scale : {2.0, 1.5, 1.0})
        if (fits(scale)) return scale;
    // Sixteenths keep the screen in whole pixels and its 2:3 shape exact: 20 x 30 pixels a step.
    for (int sixteenths = 15; sixteenths / 16.0 > smallestScale; --sixteenths)
        if (fits(sixteenths / 16.0)) return sixteenths / 16.0;
    // The loop stops above 8/16, so 0.5 is returned without a test, even where it does not fit.
    return smallestScale;
}

}  // namespace platform::shell

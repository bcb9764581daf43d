#include "platform/shell/ScreenPlacement.h"

#include <algorithm>

#include "platform/views/Screen.h"

namespace platform::shell {

ScreenPlacement::ScreenPlacement(int drawableWidth, int drawableHeight) {
    const Size screen = Screen::size;
    scale_ = std::max(0.01, std::min(drawableWidth / screen.width, drawableHeight / screen.height));
    width_ = Screen::pixelWidth(scale_);
    height_ = Screen::pixelHeight(scale_);
    x_ = (drawableWidth - width_) / 2;
    y_ = (drawableHeight - height_) / 2;
}

double ScreenPlacement::largestFitting(int areaWidth, int areaHeight, int frameWidth, int frameHeight) {
    const Size screen = Screen::size;
    for (double scale : {2.0, 1.5, 1.0})
        if (screen.width * scale + frameWidth <= areaWidth && screen.height * scale + frameHeight <= areaHeight)
            return scale;
    return 1;
}

}  // namespace platform::shell

/*
 * Fits the picture into the view's own bounds, centred, with the content mode choosing the scale.
 */
#include "platform/views/ImageView.h"

#include <algorithm>

namespace platform {

Rect ImageView::imageRect() const {
    Rect box{0, 0, frame().width, frame().height};
    if (!image_.image || contentMode_ == ContentMode::ScaleToFill) return box;
    double iw = image_.image->pixelWidth(), ih = image_.image->pixelHeight();
    double sx = box.width / iw, sy = box.height / ih;
    // A 100×50 picture in a 200×200 box fits at (0, 50) as 200×100, and fills from (-100, 0) as
    // 400×200.
    double s = contentMode_ == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
    double w = iw * s, h = ih * s;
    return {(box.width - w) / 2, (box.height - h) / 2, w, h};
}

}  // namespace platform

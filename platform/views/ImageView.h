#pragma once

#include "platform/foundation/Image.h"
#include "platform/views/View.h"

namespace platform {

enum class ContentMode { ScaleToFill = 0, ScaleAspectFit = 1, ScaleAspectFill = 2 };

// Shows a picture; lets touches through.
class ImageView : public View {
public:
    ImageView() { setUserInteractionEnabled(false); }
    PLATFORM_VISITED_ELEMENT

    const ImageRef& image() const { return image_; }
    void setImage(ImageRef image) { image_ = std::move(image); }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }

    // Where the picture lies inside the view's bounds for its content mode.
    Rect imageRect() const;

private:
    ImageRef image_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
};

}  // namespace platform

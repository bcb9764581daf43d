#pragma once

#include <optional>
#include <string_view>

#include "platform/foundation/Geometry.h"
#include "ui/Text.h"

namespace items {

// The family's frames of the recipe picture and of the note under it.
inline constexpr platform::Rect pictureFrame{0, 97, 320, 220};
inline constexpr platform::Rect noteFrame{0, 308, 320, 109};

// One row of items/ItemPages.def: the item's titles, its recipe picture and, on some pages, a
// note under the picture.
struct ItemPageRow {
    ui::Text title;
    ui::Text barTitle;
    std::string_view picture;
    platform::Rect pictureFrame = items::pictureFrame;
    std::optional<ui::Text> note = std::nullopt;
    platform::Rect noteFrame = items::noteFrame;
};

}  // namespace items

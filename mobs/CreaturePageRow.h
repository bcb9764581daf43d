#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "mobs/CreatureLayout.h"
#include "platform/foundation/Geometry.h"
#include "ui/Text.h"

namespace mobs {

// One row of mobs/CreaturePages.def.
struct CreaturePageRow {
    ui::Text title;
    ui::Text barTitle;
    CreatureLayout layout;
    std::string_view picture;                                  // loadImageView1
    std::array<std::string_view, 4> drops = {};                // loadImageView2 to loadImageView5
    std::array<ui::Text, 2> captions = {};                     // loadLabel1 and loadLabel2
    std::optional<platform::Rect> label2Frame = std::nullopt;  // where loadLabel2 departs from its layout
    ui::Text description;                                      // loadTextView1
};

}  // namespace mobs

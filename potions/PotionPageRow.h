#pragma once

#include <string_view>

#include "ui/Text.h"

namespace potions {

// One row of potions/PotionPages.def.
struct PotionPageRow {
    ui::Text title;
    ui::Text barTitle;
    std::string_view picture;
};

}  // namespace potions

#pragma once

#include <string_view>

#include "ui/Text.h"

namespace enchantments {

// One row of enchantments/EnchantmentPages.def.
struct EnchantmentPageRow {
    ui::Text title;
    ui::Text barTitle;
    ui::Text maximumLevel;  // one digit
    std::string_view picture;
    ui::Text description;
};

}  // namespace enchantments

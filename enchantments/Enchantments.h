#pragma once

#include "enchantments/EnchantmentPage.h"
#include "ui/PageFamily.h"

// The 21 enchantment page pairs, one per row of Enchantments.def.
#define ENCHANTMENT(Stem, Title, BarTitle, MaximumLevel, Picture, Description) \
    CUBORA_FAMILY_PAGE_PAIR(Stem, enchantments::EnchantmentView)
#include "enchantments/Enchantments.def"

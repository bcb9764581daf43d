#pragma once

#include "enchantments/EnchantmentPageView.h"
#include "ui/PageFamily.h"

// The 21 enchantment page pairs, one per row of enchantments/EnchantmentPages.def.
#define ENCHANTMENT_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR(Stem, enchantments::EnchantmentPageView)
#include "enchantments/EnchantmentPages.def"

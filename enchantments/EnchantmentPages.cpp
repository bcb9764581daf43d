/*
 * Defines a page pair for each row of EnchantmentPages.def.
 */
#include "enchantments/EnchantmentPages.h"

#define ENCHANTMENT_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR_DEFINITION(Stem, enchantments::EnchantmentPageRow, __VA_ARGS__)
#include "enchantments/EnchantmentPages.def"

#include "enchantments/Enchantments.h"

// Title goes in twice: once on its own, then as the first of the five page values.
#define ENCHANTMENT(Stem, Title, BarTitle, MaximumLevel, Picture, Description) \
    CUBORA_FAMILY_PAGE_PAIR_DEFINITION(Stem, Title, Title, BarTitle, MaximumLevel, Picture, Description)
#include "enchantments/Enchantments.def"

/*
 * Expands the potion rows into page pair definitions built on PotionPageRow.
 */
#include "potions/PotionPages.h"

#define POTION_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR_DEFINITION(Stem, potions::PotionPageRow, __VA_ARGS__)
#include "potions/PotionPages.def"

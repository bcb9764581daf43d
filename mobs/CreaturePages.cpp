/*
 * Defines a page pair from each row of mobs/CreaturePages.def.
 */
#include "mobs/CreaturePages.h"

#define CREATURE_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR_DEFINITION(Stem, mobs::CreaturePageRow, __VA_ARGS__)
#include "mobs/CreaturePages.def"

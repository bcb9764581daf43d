/*
 * Expands every item row into the definitions of its page pair.
 */
#include "items/ItemPages.h"

#define ITEM_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR_DEFINITION(Stem, items::ItemPageRow, __VA_ARGS__)
#include "items/ItemPages.def"

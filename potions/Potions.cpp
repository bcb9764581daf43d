/*
 * Expands the potion rows into page pair definitions, passing Title twice.
 */
#include "potions/Potions.h"

#define POTION(Stem, Title, BarTitle, Picture) CUBORA_FAMILY_PAGE_PAIR_DEFINITION(Stem, Title, Title, BarTitle, Picture)
#include "potions/Potions.def"

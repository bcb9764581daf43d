/*
 * Defines the two crafting indexes by including one shared template twice, each time under its own
 * function name, settings and row file.
 */
#include "craft/CraftIndexes.h"

#include "items/ItemPages.h"

namespace craft {

#define INDEX_FUNCTION frenchCraftIndex
#define INDEX_SETTINGS (lists::Index{lists::craftingTableFrame, true, false, true, {}})
#define INDEX_FILE "craft/CraftIndex.def"
#include "lists/DefineIndex.inc"

#define INDEX_FUNCTION englishCraftIndex
// Differs from the French settings only in the fourth value, false here and true there.
#define INDEX_SETTINGS (lists::Index{lists::craftingTableFrame, true, false, false, {}})
#define INDEX_FILE "craft/CraftEngIndex.def"
#include "lists/DefineIndex.inc"

}  // namespace craft

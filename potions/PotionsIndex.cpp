/*
 * Names the function, settings and row file, then includes the shared code that defines the index.
 */
#include "potions/PotionsIndex.h"

#include "potions/Potions.h"

namespace potions {

#define INDEX_FUNCTION potionsIndex
#define INDEX_SETTINGS (lists::Index{lists::indexTableFrame, true, false, false, {}})
#define INDEX_FILE "potions/PotionsIndex.def"
#include "lists/DefineIndex.inc"

}  // namespace potions

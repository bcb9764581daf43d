/*
 * Defines enchantementIndex() by giving the shared index template a function name, settings and a
 * row file.
 */
#include "enchantments/EnchantementIndex.h"

#include "enchantments/Enchantments.h"

namespace enchantments {

#define INDEX_FUNCTION enchantementIndex
#define INDEX_SETTINGS (lists::Index{lists::indexTableFrame, true, false, false, {}})
#define INDEX_FILE "enchantments/EnchantementIndex.def"
#include "lists/DefineIndex.inc"

}  // namespace enchantments

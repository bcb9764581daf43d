#include "enchantments/EnchantementIndex.h"

#include "enchantments/Enchantments.h"

namespace enchantments {

const lists::Index& enchantementIndex() {
    static const lists::Index index = [] {
        lists::Index built{lists::indexTableFrame, true, false, false, {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "enchantments/EnchantementIndex.def"
        return built;
    }();
    return index;
}

}  // namespace enchantments

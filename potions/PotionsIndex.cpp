#include "potions/PotionsIndex.h"

#include "potions/Potions.h"

namespace potions {

const lists::Index& potionsIndex() {
    static const lists::Index index = [] {
        lists::Index built{lists::indexTableFrame, true, false, false, {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "potions/PotionsIndex.def"
        return built;
    }();
    return index;
}

}  // namespace potions

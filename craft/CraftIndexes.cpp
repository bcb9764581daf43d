#include "craft/CraftIndexes.h"

#include "items/ItemPages.h"

namespace craft {

const lists::Index& frenchCraftIndex() {
    static const lists::Index index = [] {
        lists::Index made{lists::craftingTableFrame, true, false, true, {}};
#define CRAFT_SECTION(title) LISTS_INDEX_SECTION(made.sections, title)
#define CRAFT_ROW(text, Stem) LISTS_INDEX_ROW(made.sections, text, Stem##ViewController)
#include "craft/CraftIndex.def"
        return made;
    }();
    return index;
}

const lists::Index& englishCraftIndex() {
    static const lists::Index index = [] {
        lists::Index made{lists::craftingTableFrame, true, false, false, {}};
#define CRAFT_ENG_SECTION(title) LISTS_INDEX_SECTION(made.sections, title)
#define CRAFT_ENG_ROW(text, Stem) LISTS_INDEX_ROW(made.sections, text, Stem##ViewController)
#include "craft/CraftEngIndex.def"
        return made;
    }();
    return index;
}

}  // namespace craft

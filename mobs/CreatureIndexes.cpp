#include "mobs/CreatureIndexes.h"

#include "mobs/CreaturePages.h"

namespace mobs {

const lists::Index& mobsIndex() {
    static const lists::Index index = [] {
        lists::Index built{.tableFrame = lists::indexTableFrame, .localizedRowTexts = true, .sections = {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "mobs/MobsIndex.def"
        return built;
    }();
    return index;
}

const lists::Index& mobsEngIndex() {
    static const lists::Index index = [] {
        lists::Index built{.tableFrame = lists::indexTableFrame, .sections = {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "mobs/MobsEngIndex.def"
        return built;
    }();
    return index;
}

}  // namespace mobs

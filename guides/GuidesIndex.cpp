#include "guides/GuidesIndex.h"

#include "guides/Guides.h"

namespace guides {

const lists::Index& guidesIndex() {
    static const lists::Index index = [] {
        lists::Index built{lists::indexTableFrame, false, true, true, {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "guides/GuidesIndex.def"
        return built;
    }();
    return index;
}

}  // namespace guides

/*
 * Supplies one shared index to the table's view and to the row action, which keeps the numbers of
 * a tapped row in step with what is shown.
 */
#include "mobs/MobsViewController.h"

#include <memory>

#include "mobs/CreaturePages.h"

namespace mobs {

const lists::Index& mobsIndex() {
    static const lists::Index index = [] {
        // Here the row texts are keys to look up, not finished names.
        lists::Index built{.tableFrame = lists::indexTableFrame, .localizedRowTexts = true, .sections = {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "mobs/MobsIndex.def"
        return built;
    }();
    return index;
}

}  // namespace mobs

MobsViewController::MobsViewController() {
    setTitle("Mobs");
    setView(std::make_unique<MobsView>(*this));
}

void MobsViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, mobs::mobsIndex(), section, row);
}

// Fetching the index here builds it if nothing has asked for it yet.
MobsView::MobsView(MobsViewController& parent) : CreatureIndexView(parent, mobs::mobsIndex()) {}

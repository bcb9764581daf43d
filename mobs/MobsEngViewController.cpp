/*
 * Builds the index once and uses it both to fill the table and to open a tapped row, so section
 * and row numbers mean the same in both places.
 */
#include "mobs/MobsEngViewController.h"

#include <memory>

#include "mobs/CreaturePages.h"

namespace mobs {

const lists::Index& mobsEngIndex() {
    // Built on the first call, then shared by later ones.
    static const lists::Index index = [] {
        lists::Index built{.tableFrame = lists::indexTableFrame, .sections = {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
// Stem is joined to ViewController, so it must begin the name of a declared controller class.
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "mobs/MobsEngIndex.def"
        return built;
    }();
    return index;
}

}  // namespace mobs

MobsEngViewController::MobsEngViewController() {
    setTitle("Mobs");
    setView(std::make_unique<MobsEngView>(*this));
}

void MobsEngViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, mobs::mobsEngIndex(), section, row);
}

MobsEngView::MobsEngView(MobsEngViewController& parent) : CreatureIndexView(parent, mobs::mobsEngIndex()) {}

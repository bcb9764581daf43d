/*
 * Builds the potion list screen. The same index fills the table and resolves a tapped section and
 * row, so what is shown and what opens stay in step.
 */
#include "potions/PotionsViewController.h"

#include <memory>

#include "potions/Potions.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

namespace {

// Letters and rows shown unchanged, with the section index strip.
const lists::Index& potionsIndex() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const lists::Index index = [] {
        lists::Index built{lists::indexTableFrame, true, false, false, {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
// The stem gains a suffix here: a row with the stem Foo refers to FooViewController.
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "potions/PotionsIndex.def"
        return built;
    }();
    return index;
}

}  // namespace

PotionsViewController::PotionsViewController() {
    setTitle(ui::localizedText("Potions"));
    setView(std::make_unique<PotionsView>(*this));
}

void PotionsViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, potionsIndex(), section, row);
}

PotionsView::PotionsView(PotionsViewController& parent) : ListScreenView(parent) {
    loadNavigationBar1();
    loadTableView1();
}

void PotionsView::loadNavigationBar1() { ui::addNavigationBar(*this, "Potions"); }
void PotionsView::loadTableView1() { ListScreenView::loadTableView1(potionsIndex()); }

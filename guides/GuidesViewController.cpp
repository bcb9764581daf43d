/*
 * Shows the guide index and opens the guide behind a tapped row. The table and the row action read
 * the same index, so a tapped pair names the entry that was displayed.
 */
#include "guides/GuidesViewController.h"

#include <memory>

#include "guides/Guides.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

namespace {

// Section titles and rows shown as their localized texts; no section index strip.
const lists::Index& guidesIndex() {
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    static const lists::Index index = [] {
        lists::Index built{lists::indexTableFrame, false, true, true, {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
// A row joins the section pushed last, so the table file must give a section before its rows.
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "guides/GuidesIndex.def"
        return built;
    }();
    return index;
}

}  // namespace

GuidesViewController::GuidesViewController() {
    setTitle("Guides");
    setView(std::make_unique<GuidesView>(*this));
}

void GuidesViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, guidesIndex(), section, row);
}

GuidesView::GuidesView(GuidesViewController& parent) : ListScreenView(parent) {
    loadImageView1();
    loadNavigationBar1();
    loadTableView1();
}

void GuidesView::loadImageView1() { ui::addBackgroundPicture(*this, "5264D2DF-191B-473E-A691-B42C99991EA6.png"); }
void GuidesView::loadNavigationBar1() { ui::addNavigationBar(*this, ui::localizedText("Guides")); }
void GuidesView::loadTableView1() { ListScreenView::loadTableView1(guidesIndex()); }

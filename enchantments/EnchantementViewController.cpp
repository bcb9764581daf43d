/*
 * Builds the enchantment list screen from an index private to these lines, which both the table
 * and the row action read.
 */
#include "enchantments/EnchantementViewController.h"

#include <memory>

#include "enchantments/Enchantments.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

namespace {

// Letters and rows shown unchanged, with the section index strip.
const lists::Index& enchantementIndex() {
    // Built on the first call and kept until the program ends, so each caller gets a reference to
    // the same object.
    static const lists::Index index = [] {
        lists::Index built{lists::indexTableFrame, true, false, false, {}};
#define INDEX_SECTION(Title) LISTS_INDEX_SECTION(built.sections, Title)
// Pastes the class name together: a row whose Stem is Foo names FooViewController, which must be
// declared by then.
#define INDEX_ROW(Text, Stem) LISTS_INDEX_ROW(built.sections, Text, Stem##ViewController)
#include "enchantments/EnchantementIndex.def"
        return built;
    }();
    return index;
}

}  // namespace

EnchantementViewController::EnchantementViewController() {
    setTitle(ui::localizedText("Enchantement"));
    setView(std::make_unique<EnchantementView>(*this));
}

void EnchantementViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, enchantementIndex(), section, row);
}

EnchantementView::EnchantementView(EnchantementViewController& parent) : ListScreenView(parent) {
    // The picture is added first so that the bar and the table lie in front of it.
    loadImageView1();
    loadNavigationBar1();
    loadTableView1();
}

void EnchantementView::loadImageView1() { ui::addBackgroundPicture(*this, "E36F6F2A-C439-42E7-A1E1-3AC5AED3B89B.png"); }
void EnchantementView::loadNavigationBar1() { ui::addNavigationBar(*this, "Enchantement"); }
void EnchantementView::loadTableView1() { ListScreenView::loadTableView1(enchantementIndex()); }

/*
 * Builds the English crafting list screen: the controller makes its view, and table and row action
 * both read englishCraftIndex(), so a section and row mean the same entry in each.
 */
#include "craft/CraftEngViewController.h"

#include "craft/CraftIndexes.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

CraftEngViewController::CraftEngViewController() {
    setTitle("Craft");
    setView(std::make_unique<CraftEngView>(*this));
}

void CraftEngViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, craft::englishCraftIndex(), section, row);
}

CraftEngView::CraftEngView(CraftEngViewController& parent) : ListScreenView(parent) {
    loadNavigationBar1();
    loadTableView1();
}

void CraftEngView::loadNavigationBar1() { ui::addNavigationBar(*this, ui::localizedText("Craft")); }
// The base name is spelled out because this class's own loadTableView1() hides the one that takes
// an index.
void CraftEngView::loadTableView1() { ListScreenView::loadTableView1(craft::englishCraftIndex()); }

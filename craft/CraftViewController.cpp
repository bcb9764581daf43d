/*
 * Builds the French crafting list screen, whose table and row action both read frenchCraftIndex();
 * using another index in one of them would make a row open the wrong entry.
 */
#include "craft/CraftViewController.h"

#include "craft/CraftIndexes.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

CraftViewController::CraftViewController() {
    setTitle("Craft");
    setView(std::make_unique<CraftView>(*this));
}

void CraftViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {
    lists::openRow(*this, craft::frenchCraftIndex(), section, row);
}

CraftView::CraftView(CraftViewController& parent) : ListScreenView(parent) {
    loadNavigationBar1();
    loadTableView1();
}

void CraftView::loadNavigationBar1() { ui::addNavigationBar(*this, ui::localizedText("Craft")); }
// Needs the base name, as the method of the same name here hides the base one.
void CraftView::loadTableView1() { ListScreenView::loadTableView1(craft::frenchCraftIndex()); }

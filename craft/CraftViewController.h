/*
 * Pairs a controller with the list view of the French crafting index; the view takes its
 * controller by reference and adds its bar and table while being constructed.
 */
#pragma once

#include <cstdint>

#include "lists/ListScreenView.h"
#include "ui/PagePair.h"

// The French crafting index.
class CraftViewController : public platform::ViewController {
public:
    CraftViewController();
    CUBORA_CLASS_NAME(CraftViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class CraftView : public lists::ListScreenView<CraftViewController> {
public:
    explicit CraftView(CraftViewController& parent);
    CUBORA_CLASS_NAME(CraftView)

private:
    void loadNavigationBar1();
    void loadTableView1();
};

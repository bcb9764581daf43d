/*
 * Pairs a controller with the list view of the English crafting index; the controller makes the
 * view, passing itself by reference, and the view fills itself in its constructor.
 */
#pragma once

#include <cstdint>

#include "lists/ListScreenView.h"
#include "ui/PagePair.h"

// The English crafting index.
class CraftEngViewController : public platform::ViewController {
public:
    CraftEngViewController();
    CUBORA_CLASS_NAME(CraftEngViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class CraftEngView : public lists::ListScreenView<CraftEngViewController> {
public:
    explicit CraftEngView(CraftEngViewController& parent);
    CUBORA_CLASS_NAME(CraftEngView)

private:
    void loadNavigationBar1();
    void loadTableView1();
};

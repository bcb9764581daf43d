#pragma once

#include <cstdint>

#include "lists/ListScreenView.h"
#include "ui/PagePair.h"

// The potion index: 12 potions in 4 sections by initial letter; each row opens its potion page.
class PotionsViewController : public platform::ViewController {
public:
    PotionsViewController();
    CUBORA_CLASS_NAME(PotionsViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class PotionsView : public lists::ListScreenView<PotionsViewController> {
public:
    explicit PotionsView(PotionsViewController& parent);
    CUBORA_CLASS_NAME(PotionsView)

private:
    void loadNavigationBar1();
    void loadTableView1();
};

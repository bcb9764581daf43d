#pragma once

#include <cstdint>

#include "lists/ListScreenView.h"
#include "ui/PagePair.h"

// The enchantment index: 21 enchantments in 11 sections by initial letter, on a background
// picture; each row opens its enchantment page.
class EnchantementViewController : public platform::ViewController {
public:
    EnchantementViewController();
    CUBORA_CLASS_NAME(EnchantementViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class EnchantementView : public lists::ListScreenView<EnchantementViewController> {
public:
    explicit EnchantementView(EnchantementViewController& parent);
    CUBORA_CLASS_NAME(EnchantementView)

private:
    void loadImageView1();
    void loadNavigationBar1();
    void loadTableView1();
};

#pragma once

#include <cstdint>

#include "lists/ListScreenView.h"
#include "ui/PagePair.h"

// The guide index: 5 guides in 3 topic sections, on a background picture, without a section
// index strip; each row opens its guide page.
class GuidesViewController : public platform::ViewController {
public:
    GuidesViewController();
    CUBORA_CLASS_NAME(GuidesViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class GuidesView : public lists::ListScreenView<GuidesViewController> {
public:
    explicit GuidesView(GuidesViewController& parent);
    CUBORA_CLASS_NAME(GuidesView)

private:
    void loadImageView1();
    void loadNavigationBar1();
    void loadTableView1();
};

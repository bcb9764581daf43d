#pragma once

#include <cstdint>

#include "lists/ListIndex.h"
#include "mobs/CreatureIndexView.h"
#include "platform/views/ViewController.h"
#include "ui/PagePair.h"

// The French creature index: French names, looked up.
class MobsViewController : public platform::ViewController {
public:
    MobsViewController();
    CUBORA_CLASS_NAME(MobsViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class MobsView : public mobs::CreatureIndexView<MobsViewController> {
public:
    explicit MobsView(MobsViewController& parent);
    CUBORA_CLASS_NAME(MobsView)
};

namespace mobs {
// Its sections and rows, which are also its row action table.
const lists::Index& mobsIndex();
}  // namespace mobs

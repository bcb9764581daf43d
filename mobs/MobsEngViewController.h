#pragma once

#include <cstdint>

#include "lists/ListIndex.h"
#include "mobs/CreatureIndexView.h"
#include "platform/views/ViewController.h"
#include "ui/PagePair.h"

// The English creature index: English names as they stand.
class MobsEngViewController : public platform::ViewController {
public:
    MobsEngViewController();
    CUBORA_CLASS_NAME(MobsEngViewController)

    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);
};

class MobsEngView : public mobs::CreatureIndexView<MobsEngViewController> {
public:
    explicit MobsEngView(MobsEngViewController& parent);
    CUBORA_CLASS_NAME(MobsEngView)
};

namespace mobs {
// Its sections and rows, which are also its row action table.
const lists::Index& mobsEngIndex();
}  // namespace mobs

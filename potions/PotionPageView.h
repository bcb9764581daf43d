#pragma once

#include <string>

#include "potions/PotionPageRow.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"

namespace potions {

// The view of every potion page: the bar, then the potion's picture.
template <class Controller>
class PotionPageView : public ui::ScreenView<Controller> {
protected:
    PotionPageView(Controller& parent, const PotionPageRow& row) : ui::ScreenView<Controller>(parent), row_(row) {
        loadNavigationBar1();
        loadImageView1();
    }

private:
    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadImageView1() { ui::addPictureView(*this, row_.picture, {0, 97, 320, 220}); }

    const PotionPageRow& row_;
};

}  // namespace potions

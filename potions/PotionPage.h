#pragma once

#include "ui/Builders.h"
#include "ui/PagePair.h"

namespace potions {

// What sets one potion page apart: a row of Potions.def.
struct PotionValues {
    const char* title;     // the controller title, shown unchanged
    const char* barTitle;  // shown unchanged
    const char* picture;
};

// The view of every potion page: the bar, then the potion's picture.
template <class Controller>
class PotionView : public ui::ScreenView<Controller> {
protected:
    PotionView(Controller& parent, const PotionValues& values) : ui::ScreenView<Controller>(parent) {
        loadNavigationBar1(values);
        loadImageView1(values);
    }

private:
    void loadNavigationBar1(const PotionValues& values) { ui::addNavigationBar(*this, values.barTitle); }
    void loadImageView1(const PotionValues& values) { ui::addPictureView(*this, values.picture, {0, 97, 320, 220}); }
};

}  // namespace potions

#pragma once

#include <string>

#include "items/ItemPageRow.h"
#include "platform/foundation/Font.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"

namespace items {

// The view of an item page: the in-view bar, the recipe picture, then the note where the page
// has one, back to front.
template <class Controller>
class ItemPageView : public ui::ScreenView<Controller> {
protected:
    ItemPageView(Controller& parent, const ItemPageRow& row) : ui::ScreenView<Controller>(parent), row_(row) {
        loadNavigationBar1();
        loadImageView1();
        if (row_.note) loadTextView1();
    }

    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadImageView1() { ui::addPictureView(*this, row_.picture, row_.pictureFrame); }
    void loadTextView1() {
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AppleGothic", 15),
                                .text = row_.note->shown(),
                                .frame = row_.noteFrame});
    }

private:
    const ItemPageRow& row_;
};

}  // namespace items

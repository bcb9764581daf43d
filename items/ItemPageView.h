#pragma once

#include <string>

#include "items/ItemPageRow.h"
#include "platform/foundation/Color.h"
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
    void loadImageView1() { ui::addPictureView(*this, std::string(row_.picture), row_.pictureFrame); }
    void loadTextView1() {
        ui::TextViewValues note;
        note.font = platform::Font::fontWithNameSize("AppleGothic", 15);
        note.text = row_.note->shown();
        note.textColor = platform::Color::blackColor();
        note.backgroundColor = platform::Color::clearColor();
        note.alignment = platform::TextAlignment::Center;
        note.frame = row_.noteFrame;
        ui::addTextView(*this, note);
    }

private:
    const ItemPageRow& row_;
};

}  // namespace items

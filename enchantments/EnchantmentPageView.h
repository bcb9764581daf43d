/*
 * Builds the view shared by the enchantment pages out of one table row. The constructor binds the
 * row, then runs five load steps that each add one piece to the screen. The constructor is
 * protected, so a page needs a class derived from this template.
 */
#pragma once

#include <string>

#include "enchantments/EnchantmentPageRow.h"
#include "platform/foundation/Font.h"
#include "platform/views/TextAttributes.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"
#include "ui/Shared.h"

namespace enchantments {

// The view of every enchantment page: the bar, the description, the level caption, the level
// and the picture, back to front.
template <class Controller>
class EnchantmentPageView : public ui::ScreenView<Controller> {
protected:
    EnchantmentPageView(Controller& parent, const EnchantmentPageRow& row)
        : ui::ScreenView<Controller>(parent), row_(row) {
        loadNavigationBar1();
        loadTextView1();
        loadLabel1();
        loadLevel();
        loadImageView1();
    }

private:
    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadTextView1() {
        // The text ends at y 346 (190.5 + 155.5) while the caption starts at 335.5, so their
        // frames overlap by 10.5 and the caption, added later, lies in front.
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AppleGothic", 20),
                                .text = row_.description.shown(),
                                .frame = {0, 190.5, 320, 155.5}});
    }
    void loadLabel1() {
        ui::addLabel(*this, {.font = platform::Font::fontWithNameSize("AmericanTypewriter-Bold", 13),
                             .text = ui::localizedText("Niveau d'enchantement maximum :"),
                             .alignment = platform::TextAlignment::Left,
                             .frame = {7, 335.5, 306, 73}});
    }
    void loadLevel() { ui::addLevelLabel(*this, row_.maximumLevel.shown()); }
    void loadImageView1() { ui::addPictureView(*this, row_.picture, {70, 12, 180, 175.5}); }

    // A reference, not a copy: the row must outlive the view.
    const EnchantmentPageRow& row_;
};

}  // namespace enchantments

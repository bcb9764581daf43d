#pragma once

#include "platform/foundation/Color.h"
#include "platform/foundation/Font.h"
#include "platform/views/Label.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"
#include "ui/Shared.h"

namespace enchantments {

// What sets one enchantment page apart: a row of Enchantments.def.
struct EnchantmentValues {
    const char* title;         // the controller title, shown unchanged
    const char* barTitle;      // shown unchanged
    const char* maximumLevel;  // one digit, shown unchanged
    const char* picture;
    const char* description;  // a key, shown as its localized text
};

// The view of every enchantment page: the bar, the description, the level caption, the level
// and the picture, back to front.
template <class Controller>
class EnchantmentView : public ui::ScreenView<Controller> {
protected:
    EnchantmentView(Controller& parent, const EnchantmentValues& values) : ui::ScreenView<Controller>(parent) {
        loadNavigationBar1(values);
        loadTextView1(values);
        loadLabel1();
        loadLevel(values);
        loadImageView1(values);
    }

private:
    void loadNavigationBar1(const EnchantmentValues& values) { ui::addNavigationBar(*this, values.barTitle); }
    void loadTextView1(const EnchantmentValues& values) {
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AppleGothic", 20),
                                .text = ui::localizedText(values.description),
                                .frame = {0, 190.5, 320, 155.5}});
    }
    void loadLabel1() {
        ui::addLabel(*this, {.font = platform::Font::fontWithNameSize("AmericanTypewriter-Bold", 13),
                             .text = ui::localizedText("Niveau d'enchantement maximum :"),
                             .alignment = platform::TextAlignmentLeft,
                             .frame = {7, 335.5, 306, 73}});
    }
    void loadLevel(const EnchantmentValues& values) { ui::addLevelLabel(*this, values.maximumLevel); }
    void loadImageView1(const EnchantmentValues& values) {
        ui::addPictureView(*this, values.picture, {70, 12, 180, 175.5});
    }
};

}  // namespace enchantments

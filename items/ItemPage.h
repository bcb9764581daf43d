#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Color.h"
#include "platform/foundation/Font.h"
#include "platform/foundation/Geometry.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"
#include "ui/Shared.h"

// The item page family: the item's name in the bars, its recipe picture and, on some pages, a
// note under the picture. The pages differ only in their catalogue row (items/ItemPages.def).
namespace items {

inline constexpr platform::Rect standardPictureFrame{0, 97, 320, 220};
inline constexpr platform::Rect standardNoteFrame{0, 308, 320, 109};

// One catalogue row. Titles and the picture name are shown as they stand; the note is the
// localized text of its key.
struct ItemPage {
    std::string_view title;
    std::string_view barTitle;
    std::string_view picture;
    platform::Rect pictureFrame = standardPictureFrame;
    std::optional<std::string_view> noteKey;
    platform::Rect noteFrame = standardNoteFrame;
};

constexpr ItemPage itemPage(std::string_view title, std::string_view barTitle, std::string_view picture,
                            std::optional<platform::Rect> pictureFrame, std::optional<std::string_view> noteKey,
                            std::optional<platform::Rect> noteFrame) {
    return {title,   barTitle,
            picture, pictureFrame.value_or(standardPictureFrame),
            noteKey, noteFrame.value_or(standardNoteFrame)};
}

// The view of an item page: the in-view bar, the recipe picture, then the note where the page
// has one, back to front.
template <class Controller>
class ItemPageView : public ui::ScreenView<Controller> {
protected:
    ItemPageView(Controller& parent, const ItemPage& page) : ui::ScreenView<Controller>(parent), page_(page) {
        loadNavigationBar1();
        loadImageView1();
        if (page_.noteKey) loadTextView1();
    }

    void loadNavigationBar1() { ui::addNavigationBar(*this, std::string(page_.barTitle)); }
    void loadImageView1() { ui::addPictureView(*this, std::string(page_.picture), page_.pictureFrame); }
    void loadTextView1() {
        ui::TextViewValues note;
        note.font = platform::Font::fontWithNameSize("AppleGothic", 15);
        note.text = ui::localizedText(*page_.noteKey);
        note.textColor = platform::Color::blackColor();
        note.backgroundColor = platform::Color::clearColor();
        note.alignment = 1;
        note.frame = page_.noteFrame;
        ui::addTextView(*this, note);
    }

private:
    const ItemPage& page_;
};

// An item page controller's initialization: the title first, then the view with its builders.
template <class View, class Controller>
void initItemPage(Controller& controller, const ItemPage& page) {
    controller.setTitle(std::string(page.title));
    controller.setView(std::make_unique<View>(controller));
}

}  // namespace items

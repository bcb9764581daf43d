#pragma once

#include <array>

#include "platform/foundation/Font.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"
#include "ui/Shared.h"

namespace guides {

// The builders of a guide page; each page calls all six in its own order.
enum class GuideBuilder {
    loadImageView1,
    loadNavigationBar1,
    loadRectangleView1,
    loadImageView2,
    loadImageView3,
    loadTextView1
};

// What sets one guide page apart: a row of Guides.def.
struct GuideValues {
    const char* title;  // the controller title, shown unchanged
    const char* barTitle;
    bool barTitleLocalized;  // the bar shows the localized text of barTitle
    const char* centrePicture;
    const char* leftPicture;
    const char* rightPicture;
    std::array<GuideBuilder, 6> builders;  // call order, back to front
    const char* text;                      // a key, shown as its localized text
};

// The view of every guide page: three header pictures, the bar, the brown frame and the text
// inside it, in the page's order.
template <class Controller>
class GuideView : public ui::ScreenView<Controller> {
protected:
    GuideView(Controller& parent, const GuideValues& values) : ui::ScreenView<Controller>(parent) {
        for (GuideBuilder builder : values.builders) {
            switch (builder) {
                case GuideBuilder::loadImageView1: loadImageView1(values); break;
                case GuideBuilder::loadNavigationBar1: loadNavigationBar1(values); break;
                case GuideBuilder::loadRectangleView1: loadRectangleView1(); break;
                case GuideBuilder::loadImageView2: loadImageView2(values); break;
                case GuideBuilder::loadImageView3: loadImageView3(values); break;
                case GuideBuilder::loadTextView1: loadTextView1(values); break;
            }
        }
    }

private:
    void loadImageView1(const GuideValues& values) {
        ui::addPictureView(*this, values.centrePicture, {85, 2, 150, 74});
    }
    void loadNavigationBar1(const GuideValues& values) {
        ui::addNavigationBar(*this, values.barTitleLocalized ? ui::localizedText(values.barTitle) : values.barTitle);
    }
    void loadRectangleView1() { ui::addGuideFrame(*this); }
    void loadImageView2(const GuideValues& values) {
        ui::addPictureView(*this, values.leftPicture, {0, -0.5, 150, 74});
    }
    void loadImageView3(const GuideValues& values) {
        ui::addPictureView(*this, values.rightPicture, {170, -0.5, 150, 74});
    }
    void loadTextView1(const GuideValues& values) {
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AppleGothic", 12),
                                .text = ui::localizedText(values.text),
                                .frame = {27, 90.5, 266, 296.5}});
    }
};

}  // namespace guides

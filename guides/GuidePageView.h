/*
 * Builds the view shared by the guide pages out of one table row, which gives the pictures and
 * texts and also the order in which the pieces are added. The constructor binds the row, then
 * walks its builder list and calls the matching load step for each entry.
 */
#pragma once

#include <string>

#include "guides/GuidePageRow.h"
#include "platform/foundation/Font.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"

namespace guides {

// The view of every guide page: three header pictures, the bar, the brown frame and the text
// inside it, in the page's order.
template <class Controller>
class GuidePageView : public ui::ScreenView<Controller> {
protected:
    GuidePageView(Controller& parent, const GuidePageRow& row) : ui::ScreenView<Controller>(parent), row_(row) {
        // Nothing checks the list: a builder named twice adds its piece twice, and one left out
        // leaves its piece off the page.
        for (GuideBuilder builder : row_.builders) {
            switch (builder) {
                case GuideBuilder::loadImageView1: loadImageView1(); break;
                case GuideBuilder::loadNavigationBar1: loadNavigationBar1(); break;
                case GuideBuilder::loadRectangleView1: loadRectangleView1(); break;
                case GuideBuilder::loadImageView2: loadImageView2(); break;
                case GuideBuilder::loadImageView3: loadImageView3(); break;
                case GuideBuilder::loadTextView1: loadTextView1(); break;
            }
        }
    }

private:
    void loadImageView1() { ui::addPictureView(*this, row_.centrePicture, {85, 2, 150, 74}); }
    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadRectangleView1() { ui::addGuideFrame(*this); }
    // The centre picture spans x 85 to 235, this one 0 to 150 and the right one 170 to 320, so
    // each side overlaps the centre by 65 and the call order decides which shows.
    void loadImageView2() { ui::addPictureView(*this, row_.leftPicture, {0, -0.5, 150, 74}); }
    void loadImageView3() { ui::addPictureView(*this, row_.rightPicture, {170, -0.5, 150, 74}); }
    void loadTextView1() {
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AppleGothic", 12),
                                .text = row_.text.shown(),
                                .frame = {27, 90.5, 266, 296.5}});
    }

    // Kept by reference, so the row must live at least as long as the view.
    const GuidePageRow& row_;
};

}  // namespace guides

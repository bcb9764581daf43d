/*
 * Builds a creature page's view from one CreaturePageRow. The constructor adds the bar, then walks
 * the steps of the row's layout, and build sends each step to the loader it names. A loader joins
 * the step's frame to a fixed slot of the row, so the layout decides which slots are read.
 */
#pragma once

#include <string>

#include "mobs/CreaturePageRow.h"
#include "platform/foundation/Font.h"
#include "platform/foundation/Geometry.h"
#include "platform/views/TextAttributes.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"

namespace mobs {

// The view of every creature page: the bar, then the builders of its layout.
template <class Controller>
class CreaturePageView : public ui::ScreenView<Controller> {
protected:
    // row_ is bound before the body runs, as the bar and the loaders all read it.
    CreaturePageView(Controller& parent, const CreaturePageRow& row) : ui::ScreenView<Controller>(parent), row_(row) {
        loadNavigationBar1();
        for (const LayoutStep& step : layoutSteps(row_.layout)) build(step);
    }

private:
    using Rect = platform::Rect;

    void build(const LayoutStep& step) {
        switch (step.builder) {
            case CreatureBuilder::loadImageView1: return loadImageView1(step.frame);
            case CreatureBuilder::loadImageView2: return loadImageView2(step.frame);
            case CreatureBuilder::loadImageView3: return loadImageView3(step.frame);
            case CreatureBuilder::loadImageView4: return loadImageView4(step.frame);
            case CreatureBuilder::loadImageView5: return loadImageView5(step.frame);
            case CreatureBuilder::loadTextView1: return loadTextView1(step.frame);
            case CreatureBuilder::loadLabel1: return loadLabel1(step.frame);
            // The second label is the one view a row can move: label2Frame, when set, replaces the
            // layout's whole frame, size included.
            case CreatureBuilder::loadLabel2: return loadLabel2(row_.label2Frame.value_or(step.frame));
        }
    }

    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadImageView1(Rect frame) { ui::addPictureView(*this, row_.picture, frame); }
    // Drop slots count from 0 but their builders from 2, so loadImageView2 reads drops[0] and
    // loadImageView5 reads drops[3]. A layout that names only loadImageView3 needs drops[1]
    // filled.
    void loadImageView2(Rect frame) { ui::addPictureView(*this, row_.drops[0], frame); }
    void loadImageView3(Rect frame) { ui::addPictureView(*this, row_.drops[1], frame); }
    void loadImageView4(Rect frame) { ui::addPictureView(*this, row_.drops[2], frame); }
    void loadImageView5(Rect frame) { ui::addPictureView(*this, row_.drops[3], frame); }
    void loadTextView1(Rect frame) {
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AmericanTypewriter-Bold", 15),
                                .text = row_.description.shown(),
                                .frame = frame});
    }
    void loadLabel1(Rect frame) { loadCaption(row_.captions[0], frame); }
    void loadLabel2(Rect frame) { loadCaption(row_.captions[1], frame); }

    void loadCaption(const ui::Text& caption, Rect frame) {
        ui::addLabel(
            *this, {.font = platform::Font::fontWithNameSize("Zapfino", 12), .text = caption.shown(), .frame = frame});
    }

    // A reference, not a copy, so the row must outlive the view.
    const CreaturePageRow& row_;
};

}  // namespace mobs

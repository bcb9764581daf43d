#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/foundation/Font.h"
#include "platform/foundation/Geometry.h"
#include "platform/views/TextAttributes.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"
#include "ui/Shared.h"

namespace mobs {

// Whether a bar title is shown as its localized text or as it stands.
enum class BarTitleText { LookedUp, AsIs };

// The five layouts of a creature page; the one-drop layout comes in two builder orders.
enum class CreatureLayout { NoDrop, OneDropFirstOrder, OneDropSecondOrder, TwoDrops, ThreeDrops, FourDrops };

// The builders of a creature page's view after loadNavigationBar1.
enum class CreatureBuilder {
    loadImageView1,
    loadImageView2,
    loadImageView3,
    loadImageView4,
    loadImageView5,
    loadTextView1,
    loadLabel1,
    loadLabel2,
};

struct LayoutStep {
    CreatureBuilder builder;
    platform::Rect frame;
};

// A layout's builders after the bar, in call order (back to front), with their frames.
std::span<const LayoutStep> layoutSteps(CreatureLayout layout);

// What sets one creature page's view apart: a row of Creatures.def, less the controller title.
struct CreatureValues {
    const char* barTitle;
    BarTitleText barTitleText;
    CreatureLayout layout;
    const char* creaturePicture;                // loadImageView1
    std::array<const char*, 4> dropPictures;    // loadImageView2 to loadImageView5
    std::array<const char*, 2> captions;        // loadLabel1 and loadLabel2: keys
    std::optional<platform::Rect> label2Frame;  // where loadLabel2 departs from its layout
    const char* description;                    // a key
};

// The view of every creature page: the bar, then the builders of its layout.
template <class Controller>
class CreatureView : public ui::ScreenView<Controller> {
protected:
    CreatureView(Controller& parent, const CreatureValues& values) : ui::ScreenView<Controller>(parent) {
        loadNavigationBar1(values);
        for (const LayoutStep& step : layoutSteps(values.layout)) build(step, values);
    }

private:
    using Rect = platform::Rect;

    void build(const LayoutStep& step, const CreatureValues& values) {
        switch (step.builder) {
            case CreatureBuilder::loadImageView1: return loadImageView1(values, step.frame);
            case CreatureBuilder::loadImageView2: return loadImageView2(values, step.frame);
            case CreatureBuilder::loadImageView3: return loadImageView3(values, step.frame);
            case CreatureBuilder::loadImageView4: return loadImageView4(values, step.frame);
            case CreatureBuilder::loadImageView5: return loadImageView5(values, step.frame);
            case CreatureBuilder::loadTextView1: return loadTextView1(values, step.frame);
            case CreatureBuilder::loadLabel1: return loadLabel1(values, step.frame);
            case CreatureBuilder::loadLabel2: return loadLabel2(values, values.label2Frame.value_or(step.frame));
        }
    }

    void loadNavigationBar1(const CreatureValues& values) {
        ui::addNavigationBar(*this, values.barTitleText == BarTitleText::LookedUp ? ui::localizedText(values.barTitle)
                                                                                  : values.barTitle);
    }
    void loadImageView1(const CreatureValues& values, Rect frame) {
        ui::addPictureView(*this, values.creaturePicture, frame);
    }
    void loadImageView2(const CreatureValues& values, Rect frame) { loadDropPicture(values.dropPictures[0], frame); }
    void loadImageView3(const CreatureValues& values, Rect frame) { loadDropPicture(values.dropPictures[1], frame); }
    void loadImageView4(const CreatureValues& values, Rect frame) { loadDropPicture(values.dropPictures[2], frame); }
    void loadImageView5(const CreatureValues& values, Rect frame) { loadDropPicture(values.dropPictures[3], frame); }
    void loadTextView1(const CreatureValues& values, Rect frame) {
        ui::addTextView(*this, {.font = platform::Font::fontWithNameSize("AmericanTypewriter-Bold", 15),
                                .text = ui::localizedText(values.description),
                                .frame = frame});
    }
    void loadLabel1(const CreatureValues& values, Rect frame) { loadCaption(values.captions[0], frame); }
    void loadLabel2(const CreatureValues& values, Rect frame) { loadCaption(values.captions[1], frame); }

    void loadDropPicture(const char* fileName, Rect frame) { ui::addPictureView(*this, fileName, frame); }
    void loadCaption(const char* key, Rect frame) {
        ui::addLabel(*this, {.font = platform::Font::fontWithNameSize("Zapfino", 12),
                             .text = ui::localizedText(key),
                             .alignment = platform::TextAlignmentCenter,
                             .frame = frame});
    }
};

}  // namespace mobs

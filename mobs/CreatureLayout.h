#pragma once

#include <span>

#include "platform/foundation/Geometry.h"

namespace mobs {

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

}  // namespace mobs

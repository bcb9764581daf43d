/*
 * Keeps the frames of a creature page's views in constant tables, one for each CreatureLayout
 * value, and hands out the matching table as a span. The tables are static, so a span stays valid
 * for the whole run.
 */
#include "mobs/CreatureLayout.h"

namespace mobs {

namespace {

using enum CreatureBuilder;

constexpr platform::Rect descriptionFrame{0, 227.5, 320, 208.5};

// The picture is centred in a width of 320 (85 + 150 / 2 = 160). It ends at y 233.5, 6 below the
// top of the text, so the text must come later to lie in front.
constexpr LayoutStep noDrop[] = {
    {loadImageView1, {85, 8.5, 150, 225}},
    {loadTextView1, descriptionFrame},
};

constexpr LayoutStep oneDropFirstOrder[] = {
    {loadImageView1, {0, 0, 150, 225}},
    {loadTextView1, descriptionFrame},
    {loadLabel1, {147, 148, 144, 50}},
    {loadImageView2, {181, 71, 77, 72}},
};

// Same frames as oneDropFirstOrder, but through loadImageView3 and loadLabel2, so a page row must
// fill its second drop and caption slots.
constexpr LayoutStep oneDropSecondOrder[] = {
    {loadImageView1, {0, 0, 150, 225}},
    {loadImageView3, {181, 71, 77, 72}},
    {loadTextView1, descriptionFrame},
    {loadLabel2, {147, 148, 144, 50}},
};

constexpr LayoutStep twoDrops[] = {
    {loadImageView1, {0, 0, 150, 225}},    {loadImageView3, {181, 123, 77, 72}}, {loadTextView1, descriptionFrame},
    {loadLabel2, {148, 188.5, 144, 49.5}}, {loadImageView2, {181, 11, 77, 72}},  {loadLabel1, {147.5, 77.5, 144, 49.5}},
};

// Three drop pictures share two captions, since there are only two label builders.
constexpr LayoutStep threeDrops[] = {
    {loadImageView1, {0, 0, 150, 225}},     {loadImageView3, {237.5, 116.5, 77, 72}},
    {loadTextView1, descriptionFrame},      {loadLabel2, {160, 189, 144, 49.5}},
    {loadImageView2, {197.5, 2.5, 77, 72}}, {loadLabel1, {158, 71, 144, 49.5}},
    {loadImageView4, {154.5, 116, 77, 72}},
};

constexpr LayoutStep fourDrops[] = {
    {loadImageView1, {0, 0, 150, 225}},     {loadImageView3, {228.5, 5, 77, 72}},
    {loadTextView1, descriptionFrame},      {loadLabel2, {148, 188.5, 144, 49.5}},
    {loadImageView2, {140, 5, 77, 72}},     {loadLabel1, {121, 77, 199, 49.5}},
    {loadImageView4, {143.5, 123, 77, 72}}, {loadImageView5, {228.5, 122.5, 77, 72}},
};

}  // namespace

std::span<const LayoutStep> layoutSteps(CreatureLayout layout) {
    switch (layout) {
        case CreatureLayout::NoDrop: return noDrop;
        case CreatureLayout::OneDropFirstOrder: return oneDropFirstOrder;
        case CreatureLayout::OneDropSecondOrder: return oneDropSecondOrder;
        case CreatureLayout::TwoDrops: return twoDrops;
        case CreatureLayout::ThreeDrops: return threeDrops;
        case CreatureLayout::FourDrops: return fourDrops;
    }
    // Reached only by a value outside the enumeration; the page then gets no views after its bar.
    return {};
}

}  // namespace mobs

#pragma once

#include <array>
#include <string_view>

#include "ui/Text.h"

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

using GuideBuilderOrder = std::array<GuideBuilder, 6>;

// The usual order, the text in front of everything, and the order that puts it behind.
inline constexpr GuideBuilderOrder textInFront{GuideBuilder::loadImageView1,     GuideBuilder::loadNavigationBar1,
                                               GuideBuilder::loadRectangleView1, GuideBuilder::loadImageView2,
                                               GuideBuilder::loadImageView3,     GuideBuilder::loadTextView1};
inline constexpr GuideBuilderOrder textBehind{GuideBuilder::loadTextView1,      GuideBuilder::loadImageView1,
                                              GuideBuilder::loadNavigationBar1, GuideBuilder::loadRectangleView1,
                                              GuideBuilder::loadImageView2,     GuideBuilder::loadImageView3};

// One row of guides/GuidePages.def.
struct GuidePageRow {
    ui::Text title;
    ui::Text barTitle;
    std::string_view centrePicture;
    std::string_view leftPicture;
    std::string_view rightPicture;
    GuideBuilderOrder builders = textInFront;  // call order, back to front
    ui::Text text;
};

}  // namespace guides

#pragma once
// Where the parts of a picture lie, in its pixels: the drawing and the tests take them from here.

#include "Manifest.h"

#include "platform/foundation/Geometry.h"

namespace bundle_tool {

// A recipe: its name over a 3 x 3 crafting grid, an arrow and the result slot.
struct RecipeLayout {
    platform::Rect title;
    platform::Rect grid;  // three slots a side
    double slot = 0;
    platform::Rect arrow;
    platform::Rect result;
};

// The panel's raised edge, inside which every part of a recipe lies.
inline constexpr double recipeEdge = 6;

RecipeLayout recipeLayout(double width, double height);

// A background's word: the box it is fitted into, the font size it starts from, and whether it
// runs up the box, read from bottom to top.
struct WordLayout {
    platform::Rect box;
    double size = 0;
    bool upright = false;
};

WordLayout backgroundWordLayout(const PictureEntry& background);

}  // namespace bundle_tool

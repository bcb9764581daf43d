#include "PictureLayout.h"

#include <algorithm>
#include <string>

namespace bundle_tool {

RecipeLayout recipeLayout(double width, double height) {
    RecipeLayout l;
    const double w = width - 2 * recipeEdge, h = height - 2 * recipeEdge;
    l.title = {recipeEdge + w * 0.04, recipeEdge + h * 0.02, w * 0.92, h * 0.2};
    // In slot widths: the grid, a gap, the arrow, a gap, the result.
    constexpr double gap = 0.25, arrow = 0.9, result = 1.3, across = 3 + gap + arrow + gap + result;
    const double top = l.title.maxY() + h * 0.03, bottom = recipeEdge + h * 0.96;
    const double marginX = w * 0.05;
    l.slot = std::max(0.0, std::min((w - 2 * marginX) / across, (bottom - top) / 3));
    const double s = l.slot;
    const double left = recipeEdge + (w - across * s) / 2, middle = (top + bottom) / 2;
    l.grid = {left, middle - 1.5 * s, 3 * s, 3 * s};
    l.arrow = {l.grid.maxX() + gap * s, middle - 0.3 * s, arrow * s, 0.6 * s};
    l.result = {l.arrow.maxX() + gap * s, middle - result * s / 2, result * s, result * s};
    return l;
}

namespace {

// Where each background's screen leaves room: the menus and the information screen keep only
// their right margin clear of buttons, captions and texts; the coming-soon screen shows nothing
// over its picture; the indexes' tables hide theirs whole.
enum class WordPlace { RightMargin, Centre };

WordPlace placeOf(const std::string& label) { return label == "Bientôt" ? WordPlace::Centre : WordPlace::RightMargin; }

}  // namespace

WordLayout backgroundWordLayout(const PictureEntry& e) {
    const double w = e.width, h = e.height;
    switch (placeOf(e.label)) {
        case WordPlace::Centre: return {{w * 0.06, h * 0.36, w * 0.88, h * 0.16}, w * 0.15, false};
        case WordPlace::RightMargin: break;
    }
    return {{w * 0.912, h * 0.13, w * 0.08, h * 0.55}, w * 0.065, true};
}

}  // namespace bundle_tool

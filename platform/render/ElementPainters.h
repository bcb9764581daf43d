#pragma once
// The look of each element kind the guide uses.

#include "platform/render/ViewPainter.h"

namespace platform::render {

// Background colour, rounded corners and border of any view.
void paintPlainView(PaintContext& context, View& view);

void installElementPainters(ViewPainter& painter);

}  // namespace platform::render

#pragma once
// The look of each element kind the guide uses.

#include "platform/foundation/Color.h"
#include "platform/foundation/Geometry.h"
#include "platform/render/Paint.h"
#include "platform/render/ViewPainter.h"
#include "platform/views/View.h"

namespace platform::render {

// Background colour, rounded corners and border of any view.
void paintPlainView(PaintContext& context, View& view);

void installElementPainters(ViewPainter& painter);
// Tables and their cells (TablePainters.cpp).
void installTablePainters(ViewPainter& painter);

inline Rgba rgba(const Color& c) { return {c.red, c.green, c.blue, c.alpha}; }
inline Box box(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
inline Box ownBox(const View& v) { return {0, 0, v.frame().width, v.frame().height}; }
inline Rgba mix(Rgba a, Rgba b, double f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace platform::render

#pragma once
// The look of each element class, drawn in the element's own coordinates (its frame at (0, 0)).
// ViewPainter chooses among them and paints the subviews.

#include <functional>

#include "platform/foundation/Color.h"
#include "platform/foundation/Geometry.h"
#include "platform/render/Paint.h"
#include "platform/render/ViewPainter.h"
#include "platform/views/View.h"

namespace platform::render {

// Background color, rounded corners and border of any view.
void paintPlainView(PaintContext& context, View& view);

void paintImageView(PaintContext& context, ImageView& imageView);
void paintLabel(PaintContext& context, Label& label);
void paintTextView(PaintContext& context, TextView& textView);
void paintButton(PaintContext& context, Button& button);
void paintTextField(PaintContext& context, TextField& field);
void paintWebView(PaintContext& context, WebView& webView);
void paintNavigationBar(PaintContext& context, NavigationBar& bar);

// Tables and their cells (TablePainters.cpp): the look, with the subviews drawn by calling
// paintContent where they belong.
void paintTable(PaintContext& context, TableView& table, const std::function<void()>& paintContent);
void paintCell(PaintContext& context, TableViewCell& cell, const std::function<void()>& paintContent);

inline Rect ownRect(const View& v) { return {0, 0, v.frame().width, v.frame().height}; }
inline Color mix(Color a, Color b, double f) {
    return {a.red + (b.red - a.red) * f, a.green + (b.green - a.green) * f, a.blue + (b.blue - a.blue) * f,
            a.alpha + (b.alpha - a.alpha) * f};
}

}  // namespace platform::render

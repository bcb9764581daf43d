#include "platform/render/ViewPainter.h"

#include "platform/render/ElementPainters.h"
#include "platform/render/Handles.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/views/AlertView.h"
#include "platform/views/Button.h"
#include "platform/views/HorizontalFlip.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationBar.h"
#include "platform/views/ScrollView.h"
#include "platform/views/TableView.h"
#include "platform/views/TableViewCell.h"
#include "platform/views/TextField.h"
#include "platform/views/TextView.h"
#include "platform/views/WebView.h"
#include "platform/views/Window.h"

namespace platform::render {

namespace {

// Paints a face, drawn at the screen's size, turned as the flip has it: in vertical strips a
// device pixel wide, each placed and scaled by the projection of its middle line.
void paintTurned(cairo_t* cr, cairo_pattern_t* face, const HorizontalFlip& flip, Size screen) {
    if (std::cos(flip.angle()) < 1e-6) return;  // edge-on
    double deviceX = 1, deviceY = 0;
    cairo_user_to_device_distance(cr, &deviceX, &deviceY);
    const double strip = 1 / std::max(1.0, std::hypot(deviceX, deviceY));
    cairo_pattern_set_filter(face, CAIRO_FILTER_BILINEAR);
    for (double x0 = 0; x0 < screen.width; x0 += strip) {
        const double x1 = std::min(screen.width, x0 + strip);
        const double left = flip.project(x0).x, right = flip.project(x1).x;
        const double scale = flip.project((x0 + x1) / 2).scale;
        cairo_save(cr);
        // Strip coordinates are the face's own; the strip lands between left and right.
        const double widthScale = (right - left) / (x1 - x0);
        cairo_translate(cr, left - x0 * widthScale, screen.height / 2 * (1 - scale));
        cairo_scale(cr, widthScale, scale);
        cairo_set_source(cr, face);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // strips meet without seams
        cairo_rectangle(cr, x0, 0, x1 - x0, screen.height);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void ViewPainter::paint(View& view) {
    if (view.alpha() <= 0) return;
    cairo_t* cr = context_.cr;
    cairo_save(cr);
    const Rect& frame = view.frame();
    cairo_translate(cr, frame.x + view.translation().x, frame.y + view.translation().y);
    const bool faded = view.alpha() < 1;
    if (faded) cairo_push_group(cr);

    view.accept(*this);

    if (faded) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, view.alpha());
    }
    cairo_restore(cr);
}

void ViewPainter::paintSubviews(View& view) {
    cairo_t* cr = context_.cr;
    cairo_save(cr);
    cairo_translate(cr, -view.contentOffset().x, -view.contentOffset().y);
    for (View* subview : view.subviews()) paint(*subview);
    cairo_restore(cr);
}

// Background, corners and border, the subviews over them.
void ViewPainter::visit(View& view) { paintOver(paintPlainView, view); }
void ViewPainter::visit(ScrollView& view) { paintOver(paintPlainView, view); }
void ViewPainter::visit(AlertView& alert) { paintOver(paintPlainView, alert); }

// A presented screen that flips takes the screens behind it into its turn.
void ViewPainter::visit(Window& window) {
    const auto& subviews = window.subviews();
    auto flipping = std::find_if(subviews.rbegin(), subviews.rend(), [](View* v) { return v->flip().has_value(); });
    if (flipping == subviews.rend()) {
        paintOver(paintPlainView, window);
        return;
    }
    paintPlainView(context_, window);
    paintFlip(window, subviews.rend() - flipping - 1);
}

void ViewPainter::paintFlip(Window& window, std::size_t flipping) {
    cairo_t* cr = context_.cr;
    const auto& subviews = window.subviews();
    View& presented = *subviews[flipping];
    const Size screen{window.frame().width, window.frame().height};
    const HorizontalFlip flip(screen, *presented.flip());
    cairo_push_group(cr);
    if (flip.showsPresented())
        paint(presented);
    else
        for (std::size_t i = 0; i < flipping; ++i) paint(*subviews[i]);
    Handle<cairo_pattern_t> face(cairo_pop_group(cr));
    paintTurned(cr, face.get(), flip, screen);
    for (std::size_t i = flipping + 1; i < subviews.size(); ++i) paint(*subviews[i]);
}

// The control's own look, the subviews over it.
void ViewPainter::visit(Label& label) { paintOver(paintLabel, label); }
void ViewPainter::visit(ImageView& imageView) { paintOver(paintImageView, imageView); }
void ViewPainter::visit(Button& button) { paintOver(paintButton, button); }
void ViewPainter::visit(TextView& textView) { paintOver(paintTextView, textView); }
void ViewPainter::visit(TextField& field) { paintOver(paintTextField, field); }
void ViewPainter::visit(WebView& webView) { paintOver(paintWebView, webView); }
void ViewPainter::visit(NavigationBar& bar) { paintOver(paintNavigationBar, bar); }

// A table clips the cells it scrolls and draws its headers over them; a cell draws its
// selection under its labels.
void ViewPainter::visit(TableView& table) {
    paintTable(context_, table, [&] { paintSubviews(table); });
}

void ViewPainter::visit(TableViewCell& cell) {
    paintCell(context_, cell, [&] { paintSubviews(cell); });
}

}  // namespace platform::render

#include "platform/render/ViewPainter.h"

#include "platform/render/ElementPainters.h"

#include <cairo.h>

#include "platform/views/AlertView.h"
#include "platform/views/Button.h"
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
void ViewPainter::visit(Window& window) { paintOver(paintPlainView, window); }
void ViewPainter::visit(AlertView& alert) { paintOver(paintPlainView, alert); }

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

#include "platform/render/ViewPainter.h"

#include "platform/render/ElementPainters.h"

#include <cairo.h>

#include "platform/views/View.h"

namespace platform::render {

ViewPainter::ViewPainter() { installElementPainters(*this); }

void ViewPainter::setKindPainter(std::string kind, KindPainter painter) {
    painters_[std::move(kind)] = [painter = std::move(painter)](PaintContext& c, View& v,
                                                                const std::function<void()>& paintContent) {
        painter(c, v);
        paintContent();
    };
}

void ViewPainter::setContainerPainter(std::string kind, ContainerPainter painter) {
    painters_[std::move(kind)] = std::move(painter);
}

void ViewPainter::paint(PaintContext& context, View& view) {
    if (view.alpha() <= 0) return;
    cairo_t* cr = context.cr;
    cairo_save(cr);
    const Rect& frame = view.frame();
    cairo_translate(cr, frame.x + view.translation().x, frame.y + view.translation().y);
    const bool faded = view.alpha() < 1;
    if (faded) cairo_push_group(cr);

    const auto paintContent = [&] {
        cairo_save(cr);
        cairo_translate(cr, -view.contentOffset().x, -view.contentOffset().y);
        for (View* subview : view.subviews()) paint(context, *subview);
        cairo_restore(cr);
    };
    const auto found = painters_.find(view.kind());
    if (found != painters_.end()) {
        found->second(context, view, paintContent);
    } else {
        paintPlainView(context, view);
        paintContent();
    }

    if (faded) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, view.alpha());
    }
    cairo_restore(cr);
}

}  // namespace platform::render

#include "platform/render/ViewPainter.h"

#include "platform/render/ElementPainters.h"
#include "platform/render/Handles.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// The pixels of an image surface of 32 bits a pixel, addressed by device coordinates.
struct Pixels {
    explicit Pixels(cairo_surface_t* surface)
        : data(cairo_image_surface_get_data(surface)),
          stride(cairo_image_surface_get_stride(surface)),
          width(cairo_image_surface_get_width(surface)),
          height(cairo_image_surface_get_height(surface)) {
        cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    }
    static bool fit(cairo_surface_t* surface) {
        if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
        const cairo_format_t format = cairo_image_surface_get_format(surface);
        return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
    }
    std::uint32_t* row(int y) const { return reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride); }

    unsigned char* data;
    int stride, width, height;
    double offsetX = 0, offsetY = 0;  // a pixel's index is its device coordinate plus these
};

// A premultiplied colour over another, each channel on its own.
std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 255) return source;
    if (alpha == 0) return destination;
    const std::uint32_t keep = 255 - alpha;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t kept = ((destination >> shift & 0xff) * keep + 127) / 255;
        result |= std::min<std::uint32_t>(255, (source >> shift & 0xff) + kept) << shift;
    }
    return result;
}

// Paints a face, drawn at the screen's size on a surface like the target's, turned as the flip
// has it: each device pixel of the target takes the face's pixel that projects onto it (the
// face's columns land in order, each with the height scale of its middle line).
void paintTurned(cairo_t* cr, cairo_surface_t* face, const HorizontalFlip& flip, Size screen) {
    if (std::cos(flip.angle()) < 1e-6) return;  // edge-on
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The renderer paints image surfaces, unrotated.
    if (!Pixels::fit(target) || !Pixels::fit(face) || m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return;
    cairo_surface_flush(target);
    cairo_surface_flush(face);
    const Pixels to(target), from(face);
    // The face's columns, left to right, by where their left edges land (in points).
    struct Column {
        int index;
        double lands;
        double inverseScale;
    };
    std::vector<Column> columns;
    for (int x = 0; x < from.width; ++x) {
        const double left = (x - from.offsetX - m.x0) / m.xx;
        if (left + 1 / m.xx <= 0 || left >= screen.width) continue;
        columns.push_back({x, flip.project(std::max(0.0, left)).x, 1 / flip.project(left + 0.5 / m.xx).scale});
    }
    if (columns.empty()) return;
    // Each target column that a face column covers takes, from the row of its pixels' centres,
    // the face's rows `first + y * step` (y its row).
    struct Covered {
        int x, faceX, rowBegin, rowEnd;
        double first, step;
    };
    std::vector<Covered> covered;
    const double landsEnd = flip.project(screen.width).x, middle = screen.height / 2;
    const double toFaceRow = m.y0 + from.offsetY, rowOfMiddle = (middle * m.yy + m.y0 + to.offsetY) - 0.5;
    std::size_t next = 0;
    for (int x = 0; x < to.width; ++x) {
        const double centre = (x + 0.5 - to.offsetX - m.x0) / m.xx;
        if (centre < columns.front().lands || centre >= landsEnd) continue;
        while (next + 1 < columns.size() && columns[next + 1].lands <= centre) ++next;
        const Column& c = columns[next];
        // Rows whose centres lie within the face's height once scaled about the middle.
        const double halfRows = middle * m.yy / c.inverseScale;
        const int begin = std::max(0, int(std::ceil(rowOfMiddle - halfRows)));
        const int end = std::min(to.height, int(std::ceil(rowOfMiddle + halfRows)));
        // A row y has its centre at (y + 0.5 - offset - y0) / yy points, the face row at
        // (middle + (that - middle) * inverseScale) * yy + y0 + its offset.
        const double step = c.inverseScale;
        const double first = (middle + ((0.5 - to.offsetY - m.y0) / m.yy - middle) * step) * m.yy + toFaceRow;
        covered.push_back({x, c.index, begin, end, first, step});
    }
    if (covered.empty()) return;  // a face narrower than a pixel, between two pixels' centres
    // The height scale changes one way across the face: the columns that reach a row lie together.
    const bool growing = covered.front().step > covered.back().step;
    for (int y = 0; y < to.height; ++y) {
        const auto reaches = [y](const Covered& c) { return y >= c.rowBegin && y < c.rowEnd; };
        const auto first = growing ? std::partition_point(covered.begin(), covered.end(),
                                                          [&](const Covered& c) { return !reaches(c); })
                                   : covered.begin();
        const auto last = growing ? covered.end() : std::partition_point(first, covered.end(), reaches);
        std::uint32_t* row = to.row(y);
        for (auto c = first; c != last; ++c) {
            const int faceY = std::clamp(int(c->first + y * c->step), 0, from.height - 1);
            row[c->x] = over(from.row(faceY)[c->faceX], row[c->x]);
        }
    }
    cairo_surface_mark_dirty(target);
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
    cairo_surface_t* faceSurface = nullptr;
    if (cairo_pattern_get_surface(face.get(), &faceSurface) == CAIRO_STATUS_SUCCESS)
        paintTurned(cr, faceSurface, flip, screen);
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

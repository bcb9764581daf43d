#include "platform/render/Chrome.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

// Bold white text with a one-point shadow, as bars and headers write it.
TextStyle embossed(double size, Align align, Rgba shadow, double shadowDy) {
    TextStyle s;
    s.size = size;
    s.bold = true;
    s.colour = {1, 1, 1, 1};
    s.align = align;
    s.shadow = true;
    s.shadowColour = shadow;
    s.shadowDy = shadowDy;
    return s;
}

TextStyle barTitleStyle() { return embossed(20, Align::Centre, Rgba::bytes(50, 60, 80, 0.8), -1); }

TextStyle barButtonStyle() {
    TextStyle s = barTitleStyle();
    s.size = 12;
    return s;
}

constexpr double kArrow = 11;    // depth of the back button's point
constexpr double kPadding = 10;  // text inset inside a bar button

void barButtonFill(cairo_t* cr, Box b, bool pressed) {
    const Rgba top = pressed ? Rgba::bytes(88, 108, 140) : Rgba::bytes(140, 160, 188);
    const Rgba bottom = pressed ? Rgba::bytes(50, 70, 104) : Rgba::bytes(77, 102, 138);
    setVerticalGradient(cr, b.y, b.bottom(), top, bottom);
    cairo_fill_preserve(cr);
    setSource(cr, Rgba::bytes(40, 52, 74));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void backButtonPath(cairo_t* cr, Box b) {
    const double r = 4, mid = b.y + b.h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, mid);
    cairo_line_to(cr, b.x + kArrow, b.y + 0.5);
    cairo_arc(cr, b.right() - r, b.y + r, r - 0.5, -M_PI / 2, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r - 0.5, 0, M_PI / 2);
    cairo_line_to(cr, b.x + kArrow, b.bottom() - 0.5);
    cairo_close_path(cr);
}

}  // namespace

void drawNavigationBar(cairo_t* cr, FontSet& fonts, Box box, const std::optional<std::string>& title,
                       const std::optional<BarButton>& back, const std::optional<BarButton>& right) {
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_rectangle(cr, 0, 0, box.w, box.h);
    setVerticalGradient(cr, 0, box.h, look::kBarTop, look::kBarBottom);
    cairo_fill(cr);
    fillBox(cr, {0, 0, box.w, 1}, Rgba::bytes(205, 214, 225));
    fillBox(cr, {0, box.h - 1, box.w, 1}, look::kBarLine);

    const TextStyle button = barButtonStyle();
    double left = 0, rightEdge = box.w;
    if (back) {
        backButtonPath(cr, back->frame);
        barButtonFill(cr, back->frame, back->pressed);
        const Box text{back->frame.x + kArrow, back->frame.y, back->frame.w - kArrow - kPadding / 2, back->frame.h};
        drawText(cr, fonts, back->title, button, text);
        left = back->frame.right();
    }
    if (right) {
        roundedBoxPath(cr, right->frame, 5);
        barButtonFill(cr, right->frame, right->pressed);
        drawText(cr, fonts, right->title, button, right->frame);
        rightEdge = right->frame.x;
    }
    if (title) {
        const TextStyle style = barTitleStyle();
        const double side = std::max(left, box.w - rightEdge) + 6;
        Box area{side, 0, box.w - 2 * side, box.h};
        if (area.w <= 0 || textWidth(cr, fonts, *title, style) > area.w)
            area = Box{left + 6, 0, std::max(0.0, rightEdge - left - 12), box.h};  // off centre
        drawText(cr, fonts, *title, style, area);
    }
    cairo_restore(cr);
}

void drawRoundedRectButton(cairo_t* cr, FontSet& fonts, Box box, const std::string& title, const TextStyle& titleStyle,
                           bool highlighted) {
    const Box inner{box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1};
    roundedBoxPath(cr, inner, 9);
    if (highlighted)
        setVerticalGradient(cr, box.y, box.bottom(), look::kSelectionTop, look::kSelectionBottom);
    else
        setSource(cr, {1, 1, 1, 1});
    cairo_fill_preserve(cr);
    setSource(cr, Rgba::bytes(142, 148, 160));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle style = titleStyle;
    style.align = Align::Centre;
    if (highlighted) style.colour = {1, 1, 1, 1};
    drawText(cr, fonts, title, style, {box.x + 4, box.y, box.w - 8, box.h});
}

void drawRoundedTextField(cairo_t* cr, FontSet& fonts, Box box, const std::string& text, const std::string& placeholder,
                          TextStyle style, Rgba background, std::optional<size_t> caret) {
    const Box inner{box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1};
    roundedBoxPath(cr, inner, 6);
    setSource(cr, background.a > 0 ? background : Rgba{1, 1, 1, 1});
    cairo_fill_preserve(cr);
    setSource(cr, Rgba::bytes(120, 120, 128));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawFieldText(cr, fonts, {box.x + 8, box.y, box.w - 16, box.h}, text, placeholder, style, caret);
}

void drawFieldText(cairo_t* cr, FontSet& fonts, Box box, const std::string& text, const std::string& placeholder,
                   TextStyle style, std::optional<size_t> caret) {
    if (caret) style.ellipsis = TextStyle::Ellipsis::Start;  // what is typed stays in view
    if (!text.empty()) {
        drawText(cr, fonts, text, style, box);
    } else if (!placeholder.empty()) {
        TextStyle grey = style;
        grey.colour = {0.7, 0.7, 0.7, 1};
        drawText(cr, fonts, placeholder, grey, box);
    }
    if (caret) drawCaret(cr, fonts, text, *caret, style, box);
}

void drawSectionHeader(cairo_t* cr, FontSet& fonts, Box box, const std::string& title) {
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    setVerticalGradient(cr, box.y, box.bottom(), Rgba::bytes(144, 159, 170, 0.97), Rgba::bytes(184, 193, 200, 0.97));
    cairo_fill(cr);
    fillBox(cr, {box.x, box.y, box.w, 1}, Rgba::bytes(113, 125, 137));
    fillBox(cr, {box.x, box.bottom() - 1, box.w, 1}, Rgba::bytes(152, 161, 168));
    drawText(cr, fonts, title, embossed(18, Align::Left, Rgba::bytes(80, 90, 100, 0.9), 1),
             {box.x + 12, box.y, box.w - 24, box.h});
}

void drawSelection(cairo_t* cr, Box row, double alpha) {
    if (alpha <= 0) return;
    cairo_rectangle(cr, row.x, row.y, row.w, row.h);
    Rgba top = look::kSelectionTop, bottom = look::kSelectionBottom;
    top.a = bottom.a = alpha;
    setVerticalGradient(cr, row.y, row.bottom(), top, bottom);
    cairo_fill(cr);
}

void drawSectionIndexTitle(cairo_t* cr, FontSet& fonts, Box box, const std::string& title) {
    TextStyle s;
    s.size = 12;
    s.bold = true;
    s.colour = look::kIndexGrey;
    s.align = Align::Centre;
    drawText(cr, fonts, title, s, box);
}

void drawRowSeparator(cairo_t* cr, Box row) { fillBox(cr, {row.x, row.bottom() - 1, row.w, 1}, look::kSeparator); }

}  // namespace platform::render

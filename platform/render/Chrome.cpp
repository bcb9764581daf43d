/*
 * Paints bars, buttons, text fields, table headers and row marks straight onto the caller's cairo
 * context. The bordered controls share one order of work: a path is set, filled with
 * cairo_fill_preserve so that it survives, and then stroked, which consumes it. Text is drawn
 * after the fill, or it would be covered. A rounded text field passes its inner part on to
 * drawFieldText, which also serves fields without that border. No state is kept between calls.
 */
#include "platform/render/Chrome.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

// Bold white text with a one-point shadow, as bars and headers write it.
TextStyle embossed(double size, Align align, Color shadow, double shadowDy) {
    TextStyle s;
    s.size = size;
    s.bold = true;
    s.color = {1, 1, 1, 1};
    s.align = align;
    s.shadow = true;
    s.shadowColor = shadow;
    s.shadowDy = shadowDy;
    return s;
}

// The shadow lies one unit above the letters, since y grows downwards; drawSectionHeader puts its
// own one unit below.
TextStyle barTitleStyle() { return embossed(20, Align::Center, Color::bytes(50, 60, 80, 0.8), -1); }

TextStyle barButtonStyle() {
    TextStyle s = barTitleStyle();
    s.size = 12;
    return s;
}

constexpr double backArrowDepth = 11;    // depth of the back button's point
constexpr double barButtonPadding = 10;  // text inset inside a bar button

// Works on the path the caller has just set, so backButtonPath or roundedRectPath must come
// directly before it. The rectangle b only spans the gradient.
void barButtonFill(cairo_t* cr, Rect b, bool pressed) {
    const Color top = pressed ? Color::bytes(88, 108, 140) : Color::bytes(140, 160, 188);
    const Color bottom = pressed ? Color::bytes(50, 70, 104) : Color::bytes(77, 102, 138);
    setVerticalGradient(cr, b.y, b.maxY(), top, bottom);
    cairo_fill_preserve(cr);
    setSource(cr, Color::bytes(40, 52, 74));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// cairo_arc joins itself to the current point with a line, which gives the top edge and the right
// side; closing the path gives the lower slant. Radius 3.5 about centres 4 inside the frame puts
// the edges half a unit in, so the one-unit stroke stays within the frame there.
void backButtonPath(cairo_t* cr, Rect b) {
    const double r = 4, mid = b.y + b.height / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, mid);
    cairo_line_to(cr, b.x + backArrowDepth, b.y + 0.5);
    cairo_arc(cr, b.maxX() - r, b.y + r, r - 0.5, -M_PI / 2, 0);
    cairo_arc(cr, b.maxX() - r, b.maxY() - r, r - 0.5, 0, M_PI / 2);
    cairo_line_to(cr, b.x + backArrowDepth, b.maxY() - 0.5);
    cairo_close_path(cr);
}

}  // namespace

void drawNavigationBar(cairo_t* cr, FontSet& fonts, Rect box, const std::optional<std::string>& title,
                       const std::optional<BarButton>& back, const std::optional<BarButton>& right) {
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_rectangle(cr, 0, 0, box.width, box.height);
    setVerticalGradient(cr, 0, box.height, look::barTop, look::barBottom);
    cairo_fill(cr);
    fillRect(cr, {0, 0, box.width, 1}, Color::bytes(205, 214, 225));
    fillRect(cr, {0, box.height - 1, box.width, 1}, look::barLine);

    const TextStyle button = barButtonStyle();
    double left = 0, rightEdge = box.width;
    if (back) {
        backButtonPath(cr, back->frame);
        barButtonFill(cr, back->frame, back->pressed);
        // The point takes 11 units on the left and half the padding goes on the right, so a button
        // 60 wide leaves 44 for its title.
        const Rect text{back->frame.x + backArrowDepth, back->frame.y,
                        back->frame.width - backArrowDepth - barButtonPadding / 2, back->frame.height};
        drawText(cr, fonts, back->title, button, text);
        left = back->frame.maxX();
    }
    if (right) {
        roundedRectPath(cr, right->frame, 5);
        barButtonFill(cr, right->frame, right->pressed);
        drawText(cr, fonts, right->title, button, right->frame);
        rightEdge = right->frame.x;
    }
    if (title) {
        const TextStyle style = barTitleStyle();
        // Reserving the wider side twice keeps the title centred on the bar. In a bar 320 wide,
        // with a back button ending at 70 and a right one starting at 270, side is 76 and the
        // title gets 168, from 76 to 244. A wider title takes the room between the buttons
        // instead, 188 from 76 to 264.
        const double side = std::max(left, box.width - rightEdge) + 6;
        Rect area{side, 0, box.width - 2 * side, box.height};
        if (area.width <= 0 || textWidth(cr, fonts, *title, style) > area.width)
            area = Rect{left + 6, 0, std::max(0.0, rightEdge - left - 12), box.height};  // off centre
        drawText(cr, fonts, *title, style, area);
    }
    cairo_restore(cr);
}

void drawRoundedRectButton(cairo_t* cr, FontSet& fonts, Rect box, const std::string& title, const TextStyle& titleStyle,
                           bool highlighted) {
    const Rect inner{box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1};
    roundedRectPath(cr, inner, 9);
    if (highlighted)
        setVerticalGradient(cr, box.y, box.maxY(), look::selectionTop, look::selectionBottom);
    else
        setSource(cr, {1, 1, 1, 1});
    cairo_fill_preserve(cr);
    setSource(cr, Color::bytes(142, 148, 160));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle style = titleStyle;
    style.align = Align::Center;
    if (highlighted) style.color = {1, 1, 1, 1};
    drawText(cr, fonts, title, style, {box.x + 4, box.y, box.width - 8, box.height});
}

void drawRoundedTextField(cairo_t* cr, FontSet& fonts, Rect box, const std::string& text,
                          const std::string& placeholder, TextStyle style, Color background,
                          std::optional<size_t> caret) {
    const Rect inner{box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1};
    roundedRectPath(cr, inner, 6);
    // Only a fully transparent background gives way to white; a partly transparent one is used as
    // it is.
    setSource(cr, background.alpha > 0 ? background : Color{1, 1, 1, 1});
    cairo_fill_preserve(cr);
    setSource(cr, Color::bytes(120, 120, 128));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawFieldText(cr, fonts, {box.x + 8, box.y, box.width - 16, box.height}, text, placeholder, style, caret);
}

void drawFieldText(cairo_t* cr, FontSet& fonts, Rect box, const std::string& text, const std::string& placeholder,
                   TextStyle style, std::optional<size_t> caret) {
    // Has to come before the drawing calls: drawText and drawCaret must lay the text out with the
    // same ellipsis, or the caret would stand away from its character.
    if (caret) style.ellipsis = TextStyle::Ellipsis::Start;  // what is typed stays in view
    if (!text.empty()) {
        drawText(cr, fonts, text, style, box);
    } else if (!placeholder.empty()) {
        TextStyle grey = style;
        grey.color = {0.7, 0.7, 0.7, 1};
        drawText(cr, fonts, placeholder, grey, box);
    }
    // Placed by text and not by the placeholder, so in an empty field the caret does not follow
    // the grey words.
    if (caret) drawCaret(cr, fonts, text, *caret, style, box);
}

void drawSectionHeader(cairo_t* cr, FontSet& fonts, Rect box, const std::string& title) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    setVerticalGradient(cr, box.y, box.maxY(), Color::bytes(144, 159, 170, 0.97), Color::bytes(184, 193, 200, 0.97));
    cairo_fill(cr);
    fillRect(cr, {box.x, box.y, box.width, 1}, Color::bytes(113, 125, 137));
    fillRect(cr, {box.x, box.maxY() - 1, box.width, 1}, Color::bytes(152, 161, 168));
    drawText(cr, fonts, title, embossed(18, Align::Left, Color::bytes(80, 90, 100, 0.9), 1),
             {box.x + 12, box.y, box.width - 24, box.height});
}

void drawSelection(cairo_t* cr, Rect row, double alpha) {
    if (alpha <= 0) return;
    cairo_rectangle(cr, row.x, row.y, row.width, row.height);
    // The shared colours are constants, so copies take the alpha. Values between 0 and 1 let a
    // selection be drawn partly faded.
    Color top = look::selectionTop, bottom = look::selectionBottom;
    top.alpha = bottom.alpha = alpha;
    setVerticalGradient(cr, row.y, row.maxY(), top, bottom);
    cairo_fill(cr);
}

void drawSectionIndexTitle(cairo_t* cr, FontSet& fonts, Rect box, const std::string& title) {
    TextStyle s;
    s.size = 12;
    s.bold = true;
    s.color = look::indexGrey;
    s.align = Align::Center;
    drawText(cr, fonts, title, s, box);
}

// The line takes the last unit inside the row: a row from 88 to 132 has it from 131 to 132, so the
// next row does not cover it.
void drawRowSeparator(cairo_t* cr, Rect row) { fillRect(cr, {row.x, row.maxY() - 1, row.width, 1}, look::separator); }

}  // namespace platform::render

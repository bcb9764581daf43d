/*
 * Turns text, boxes and colours into cairo drawing. What shows or measures text passes through
 * makeLayout, so a measured size, the drawn text and its caret agree when they are given the same
 * style and width. Pango's lengths are whole numbers in its own units, so they are multiplied or
 * divided by PANGO_SCALE at that border. cursorCut needs no layout: it asks Pango where a cursor
 * may stand and falls back on codePointCut.
 */
#include "platform/render/Paint.h"

#include "platform/render/FontSet.h"
#include "platform/render/Handles.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Utf8.h"

namespace platform::render {
namespace {

constexpr std::string_view zeroWidthSpace = "\xE2\x80\x8B";
constexpr Color caretColor = Color::bytes(66, 107, 242);
constexpr double caretWidth = 2;

// Pango lays an empty line of a scaled layout out shorter than a line of its font (its height
// divided by the scale), while measuring without a scale gives it the whole line. A zero-width
// space on each empty line gives it the font's line height at every scale.
std::string withEmptyLinesMarked(std::string_view text) {
    std::string marked;
    marked.reserve(text.size() + 16);
    // True while the current line has no character yet: "a\n\nb" gets one mark, before the second
    // break, and "a\n" gets one at its end. Going byte by byte works because no multi-byte UTF-8
    // character contains the byte of a CR or LF.
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            marked += c;
            lineStart = false;
            continue;
        }
        if (lineStart) marked += zeroWidthSpace;
        marked += c;
        // CR LF counts as one break; taken apart, the LF would look like an empty line and get a
        // mark.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') marked += text[++i];
        lineStart = true;
    }
    if (lineStart && !text.empty()) marked += zeroWidthSpace;  // the line after a final break
    return marked;
}

// A width of 0 or less sets none, which leaves lines at their natural length. Wrapped text may
// hold added marks, so byte positions in the layout are sure to match those in text only when
// style.wrap is false.
Handle<PangoLayout> makeLayout(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style,
                               double width) {
    Handle<PangoLayout> layout(pango_layout_new(fonts.contextFor(cr)));
    const Handle<PangoFontDescription> font = FontSet::describe(style.fontName, style.size);
    if (style.bold) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout.get(), font.get());
    if (style.wrap) {
        const std::string marked = withEmptyLinesMarked(text);
        pango_layout_set_text(layout.get(), marked.data(), int(marked.size()));
    } else {
        pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    }
    if (width > 0) pango_layout_set_width(layout.get(), int(width * PANGO_SCALE));
    pango_layout_set_alignment(layout.get(), style.align == Align::Center  ? PANGO_ALIGN_CENTER
                                             : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
    if (style.wrap) {
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    } else {
        // Keeps a line break inside the text from starting a second line.
        pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
        using E = TextStyle::Ellipsis;
        pango_layout_set_ellipsize(layout.get(), style.ellipsis == E::Start    ? PANGO_ELLIPSIZE_START
                                                 : style.ellipsis == E::Middle ? PANGO_ELLIPSIZE_MIDDLE
                                                 : style.ellipsis == E::End    ? PANGO_ELLIPSIZE_END
                                                                               : PANGO_ELLIPSIZE_NONE);
    }
    return layout;
}

double logicalHeight(PangoLayout* layout) {
    // The logical extents follow the font's line height and not the ink, so "ace" and "gyp" in one
    // font are centred on the same baseline.
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return double(logical.height) / PANGO_SCALE;
}

}  // namespace

void setSource(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha); }

void fillRect(cairo_t* cr, Rect box, Color c) {
    if (c.alpha <= 0) return;
    setSource(cr, c);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
}

void roundedRectPath(cairo_t* cr, Rect b, double radius) {
    // A box of 100 by 30 asked for radius 40 gets 15, which makes its ends half circles. Neither
    // side may be negative, as std::clamp needs its bounds in order.
    radius = std::clamp(radius, 0.0, std::min(b.width, b.height) / 2);
    // Leaves no current point, so the first arc is not joined by a line to where earlier drawing
    // ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.maxX() - radius, b.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, b.maxX() - radius, b.maxY() - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, b.x + radius, b.maxY() - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + radius, b.y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void setVerticalGradient(cairo_t* cr, double top, double bottom, Color topColor, Color bottomColor) {
    const Handle<cairo_pattern_t> gradient(cairo_pattern_create_linear(0, top, 0, bottom));
    cairo_pattern_add_color_stop_rgba(gradient.get(), 0, topColor.red, topColor.green, topColor.blue, topColor.alpha);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 1, bottomColor.red, bottomColor.green, bottomColor.blue,
                                      bottomColor.alpha);
    cairo_set_source(cr, gradient.get());  // the context takes its own reference
}

TextResult drawText(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style, Rect box,
                    Vertical vertical, double yOffset) {
    if (text.empty() || box.width <= 0) return {};
    auto layout = makeLayout(cr, fonts, text, style, box.width);
    const double height = logicalHeight(layout.get());
    // A text 24 high in a box 44 high at 0 starts at 10. A taller one spills out equally above and
    // below, as nothing is clipped here. A positive yOffset moves the text up.
    const double y = (vertical == Vertical::Center ? box.y + (box.height - height) / 2 : box.y) - yOffset;
    if (style.shadow) {
        cairo_move_to(cr, box.x, y + style.shadowDy);
        setSource(cr, style.shadowColor);
        pango_cairo_show_layout(cr, layout.get());
    }
    cairo_move_to(cr, box.x, y);
    setSource(cr, style.color);
    pango_cairo_show_layout(cr, layout.get());
    return {height, bool(pango_layout_is_ellipsized(layout.get()))};
}

// An empty text is laid out as a zero-width space: a line of the font, as in withEmptyLinesMarked.
void drawCaret(cairo_t* cr, FontSet& fonts, std::string_view text, size_t index, const TextStyle& style, Rect box) {
    if (box.width <= 0) return;
    // Needs the style and width the text was drawn with, or alignment and ellipsis would put the
    // caret elsewhere.
    auto layout = makeLayout(cr, fonts, text.empty() ? zeroWidthSpace : text, style, box.width);
    PangoRectangle caret{};
    // The index counts bytes, not characters, and one past the end is taken as the end.
    pango_layout_get_cursor_pos(layout.get(), int(text.empty() ? 0 : std::min(index, text.size())), &caret, nullptr);
    const double height = logicalHeight(layout.get());
    fillRect(
        cr,
        {box.x + double(caret.x) / PANGO_SCALE - caretWidth / 2, box.y + (box.height - height) / 2, caretWidth, height},
        caretColor);
}

double textWidth(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style) {
    TextStyle oneLine = style;
    // With no width set nothing wraps either; for text with line breaks the result is the widest
    // line.
    oneLine.wrap = true;  // no ellipsis: the natural width
    auto layout = makeLayout(cr, fonts, text, oneLine, -1);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

double wrappedHeight(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style, double width) {
    TextStyle wrapped = style;
    wrapped.wrap = true;
    // The same layout as drawText makes for a wrapping style, marked empty lines included, so the
    // height agrees with the one it returns.
    auto layout = makeLayout(cr, fonts, text, wrapped, width);
    return logicalHeight(layout.get());
}

std::size_t cursorCut(std::string_view text, std::size_t maxCharacters) {
    // Whether a cursor stands before a character depends on those before it and the character
    // itself: the start of the text up to a few past the cut decides.
    constexpr std::size_t lookahead = 8;
    std::vector<std::size_t> starts;  // of the characters, then the end of the piece
    std::size_t at = 0;
    while (at < text.size() && starts.size() < maxCharacters + lookahead) {
        starts.push_back(at);
        const std::size_t length = utf8CharacterLength(text, at);
        // Pango expects valid UTF-8, so a malformed character met on the way leaves the cut to
        // code points alone.
        if (length == 0) return codePointCut(text, maxCharacters);
        at += length;
    }
    if (at >= text.size() && starts.size() <= maxCharacters) return text.size();
    starts.push_back(at);
    const int characters = int(starts.size() - 1);
    // One entry more than there are characters, because Pango also reports on the position after
    // the last one.
    std::vector<PangoLogAttr> attributes(starts.size());
    pango_get_log_attrs(text.data(), int(at), -1, pango_language_get_default(), attributes.data(),
                        int(attributes.size()));
    // Take "a", "e", a combining acute and "x", cut at 2: position 2 is the accent, where no
    // cursor stands, so k falls to 1 and only "a" is kept. Position 0 is not tried, since it would
    // keep nothing.
    for (std::size_t k = std::min(maxCharacters, std::size_t(characters)); k > 0; --k)
        if (attributes[k].is_cursor_position) return starts[k];
    return codePointCut(text, maxCharacters);  // one cluster longer than the cut
}

}  // namespace platform::render

#pragma once
// Small drawing helpers over cairo and pango, in points.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/Color.h"
#include "platform/foundation/Font.h"
#include "platform/foundation/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform::render {

class FontSet;

void setSource(cairo_t* cr, Color c);
void fillRect(cairo_t* cr, Rect box, Color c);
void roundedRectPath(cairo_t* cr, Rect box, double radius);
// Makes a vertical gradient from y top to y bottom the source; fill a path with it after.
void setVerticalGradient(cairo_t* cr, double top, double bottom, Color topColor, Color bottomColor);

enum class Align { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
    std::string fontName = "Helvetica";
    double size = 17;
    bool bold = false;
    Color color{0, 0, 0, 1};
    Align align = Align::Left;
    bool wrap = false;  // false: one line, cut with an ellipsis where `ellipsis` says
    enum class Ellipsis { None, Start, Middle, End } ellipsis = Ellipsis::End;
    bool shadow = false;  // a one-point shadow of shadowColor at shadowDy
    Color shadowColor{0, 0, 0, 0.5};
    double shadowDy = -1;

    // A platform font's style: black, left-aligned, on one line.
    static TextStyle of(const Font& font) {
        TextStyle style;
        style.fontName = font.name;
        style.size = font.size;
        return style;
    }
};

enum class Vertical { Top, Center };

struct TextResult {
    double height = 0;        // of the laid-out text
    bool ellipsized = false;  // cut short with an ellipsis
};

// Lays text out in box and draws it. yOffset moves the text up (scrolled text); nothing is
// clipped here.
TextResult drawText(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style, Rect box,
                    Vertical vertical = Vertical::Center, double yOffset = 0);

// The caret of one-line text drawn in box by drawText, before the byte at `index`.
void drawCaret(cairo_t* cr, FontSet& fonts, std::string_view text, size_t index, const TextStyle& style, Rect box);

// Width and height of text on one line, and the height of wrapped text at a width.
double textWidth(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style);
double wrappedHeight(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style, double width);

// How many bytes of valid UTF-8 text to keep to cut it at most `maxCharacters` characters in, at a
// cursor position as pango finds them.
std::size_t cursorCut(std::string_view text, std::size_t maxCharacters);

}  // namespace platform::render

#pragma once
// Small drawing helpers over cairo and pango, in points.

#include <string>
#include <string_view>

typedef struct _cairo cairo_t;

namespace platform::render {

class FontSet;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    static Rgba bytes(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
};

void setSource(cairo_t* cr, Rgba c);
void fillBox(cairo_t* cr, Box box, Rgba c);
void roundedBoxPath(cairo_t* cr, Box box, double radius);
// Makes a vertical gradient from y top to y bottom the source; fill a path with it after.
void setVerticalGradient(cairo_t* cr, double top, double bottom, Rgba topColour, Rgba bottomColour);

enum class Align { Left = 0, Centre = 1, Right = 2 };

struct TextStyle {
    std::string fontName = "Helvetica";
    double size = 17;
    bool bold = false;
    Rgba colour{0, 0, 0, 1};
    Align align = Align::Left;
    bool wrap = false;  // false: one line, cut with an ellipsis where `ellipsis` says
    enum class Ellipsis { None, Start, Middle, End } ellipsis = Ellipsis::End;
    bool shadow = false;  // a one-point shadow of shadowColour at shadowDy
    Rgba shadowColour{0, 0, 0, 0.5};
    double shadowDy = -1;
};

enum class Vertical { Top, Centre };

struct TextResult {
    double height = 0;        // of the laid-out text
    bool ellipsized = false;  // cut short with an ellipsis
};

// Lays text out in box and draws it. yOffset moves the text up (scrolled text); nothing is
// clipped here.
TextResult drawText(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style, Box box,
                    Vertical vertical = Vertical::Centre, double yOffset = 0);

// The caret of one-line text drawn in box by drawText, before the byte at `index`.
void drawCaret(cairo_t* cr, FontSet& fonts, std::string_view text, size_t index, const TextStyle& style, Box box);

// Width and height of text on one line, and the height of wrapped text at a width.
double textWidth(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style);
double wrappedHeight(cairo_t* cr, FontSet& fonts, std::string_view text, const TextStyle& style, double width);

}  // namespace platform::render

#pragma once
// The platform's 2012 look: navigation bars and their buttons, rounded-rectangle buttons, text
// field borders, table headers, selection and the section index strip.

#include "platform/render/Paint.h"

#include <optional>
#include <string>

namespace platform::render {

namespace look {
constexpr Color barTop = Color::bytes(176, 189, 205);
constexpr Color barBottom = Color::bytes(109, 132, 162);
constexpr Color barLine = Color::bytes(45, 58, 78);
constexpr Color selectionTop = Color::bytes(5, 140, 245);
constexpr Color selectionBottom = Color::bytes(1, 93, 230);
constexpr Color separator = Color::bytes(224, 224, 224);
constexpr Color indexGrey = Color::bytes(100, 108, 122);
}  // namespace look

// A button of a navigation bar, at its frame in the bar's coordinates.
struct BarButton {
    Rect frame;
    std::string title;
    bool pressed = false;
};

// The whole bar at box: gradient, lines, the back button (an arrow point at its left end), the
// bordered right button and the title, centred where the buttons leave room.
void drawNavigationBar(cairo_t* cr, FontSet& fonts, Rect box, const std::optional<std::string>& title,
                       const std::optional<BarButton>& back, const std::optional<BarButton>& right);

// The rounded-rectangle button with its title (no picture).
void drawRoundedRectButton(cairo_t* cr, FontSet& fonts, Rect box, const std::string& title, const TextStyle& titleStyle,
                           bool highlighted);

// The rounded border of a text field and its text or, while empty, its placeholder; the caret
// where one is given.
void drawRoundedTextField(cairo_t* cr, FontSet& fonts, Rect box, const std::string& text,
                          const std::string& placeholder, TextStyle style, Color background,
                          std::optional<size_t> caret);

// A text field's text or, while empty, its placeholder in box, and the caret where one is given.
void drawFieldText(cairo_t* cr, FontSet& fonts, Rect box, const std::string& text, const std::string& placeholder,
                   TextStyle style, std::optional<size_t> caret);

void drawSectionHeader(cairo_t* cr, FontSet& fonts, Rect box, const std::string& title);
void drawSelection(cairo_t* cr, Rect row, double alpha);
// One small bold grey title of the section index strip, centred in its box.
void drawSectionIndexTitle(cairo_t* cr, FontSet& fonts, Rect box, const std::string& title);
// The thin separator under a plain table's row.
void drawRowSeparator(cairo_t* cr, Rect row);

}  // namespace platform::render

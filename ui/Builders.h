#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Color.h"
#include "platform/foundation/Font.h"
#include "platform/foundation/Geometry.h"
#include "platform/views/Action.h"
#include "platform/views/TextAttributes.h"
#include "platform/views/TextField.h"
#include "platform/views/View.h"

// The recipes of the screens' builders. Each makes one subview, configures it in its fixed
// order and adds it to the view; the view hierarchy owns it from then on.
namespace ui {

using platform::Rect;

// The in-view navigation bar at (0, -44, 320, 44), under the navigation controller's own bar.
void addNavigationBar(platform::View& view, const std::string& barTitle);

// A picture of the bundle, aspect fit.
void addPictureView(platform::View& view, std::string_view fileName, Rect frame);
// A picture at (0, -44, 320, 480), built first so that it lies behind everything.
void addBackgroundPicture(platform::View& view, std::string_view fileName);

// A centred, clear text view that is made non-editable once it is in the view.
struct TextViewValues {
    platform::Font font;
    std::string text;
    platform::Color textColor = platform::Color::blackColor();
    platform::Color backgroundColor = platform::Color::clearColor();
    platform::TextAlignment alignment = platform::TextAlignment::Center;
    Rect frame;
};
void addTextView(platform::View& view, const TextViewValues& values);

// A one-line label on a clear background, truncated at the tail.
struct LabelValues {
    platform::Font font;
    std::string text;
    platform::Color textColor = platform::Color::blackColor();
    platform::TextAlignment alignment = platform::TextAlignment::Center;
    Rect frame;
};
void addLabel(platform::View& view, const LabelValues& values);
// The caption under a picture button: "Zapfino" 12, white, centred.
void addCaptionLabel(platform::View& view, const std::string& text, Rect frame);
// An enchantment's maximum level: "Zapfino" 30, orange, left-aligned, at (253, 344, 60, 82).
void addLevelLabel(platform::View& view, const std::string& level);

// A rounded-rectangle button with an empty title and the picture as its background, sending
// `action` to the screen's controller on touch-up inside.
void addPictureButton(platform::View& view, const std::string& picture, platform::Action action, Rect frame);
// The same recipe with a title and no picture; without an action, tapping it does nothing.
void addTitledButton(platform::View& view, const std::string& title, std::optional<platform::Action> action,
                     Rect frame);

struct TextFieldValues {
    platform::Font font;
    std::string text;
    platform::Color textColor = platform::Color::blackColor();
    platform::Color backgroundColor = platform::Color::whiteColor();
    platform::TextAlignment alignment = platform::TextAlignment::Left;
    std::string placeholder;
    platform::TextBorderStyle borderStyle = platform::TextBorderStyle::RoundedRect;
    platform::KeyboardType keyboardType = platform::KeyboardType::Default;
    Rect frame;
};
void addTextField(platform::View& view, const TextFieldValues& values);

// A web view loading `address`, scaled to fit, at (0, -1, 320, 435).
void addWebView(platform::View& view, std::string_view address);

// The brown rounded frame around a guide's text, at (25, 86.5, 270, 320).
void addGuideFrame(platform::View& view);

}  // namespace ui

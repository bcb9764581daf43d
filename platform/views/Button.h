#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Font.h"
#include "platform/foundation/Image.h"
#include "platform/views/Action.h"
#include "platform/views/View.h"

namespace platform {

enum class ButtonType { Custom = 0, RoundedRect = 1 };
enum class ControlState { Normal = 0, Highlighted = 1 };

// A set of control events.
enum class ControlEvents : unsigned { TouchDown = 1u << 0, TouchUpInside = 1u << 6 };
constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr ControlEvents operator&(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
// Whether the set holds any event.
constexpr bool any(ControlEvents events) { return static_cast<unsigned>(events) != 0; }

// A button: title, background picture, and actions sent on touch-up inside.
class Button : public View {
public:
    // The platform's button factory.
    static std::unique_ptr<Button> buttonWithType(ButtonType type);

    PLATFORM_VISITED_ELEMENT
    ButtonType buttonType() const { return buttonType_; }

    void setTitleForState(std::string title, ControlState state);
    const std::string& title() const { return title_; }
    void setTitleColorForState(Color color, ControlState state);
    const Color& titleColor() const { return titleColor_; }
    // Stands for the title label's font.
    void setTitleFont(Font font) { titleFont_ = std::move(font); }
    const Font& titleFont() const { return titleFont_; }
    void setBackgroundImageForState(ImageRef image, ControlState state);
    const std::optional<ImageRef>& backgroundImage() const { return backgroundImage_; }

    void addTargetAction(Action action, ControlEvents controlEvents);
    // The name of the touch-up-inside action, if any.
    const Action* touchUpInsideAction() const;
    void sendActionsForControlEvents(ControlEvents controlEvents);

    // An inactive button is drawn dimmed and answers no touch; it still keeps touches from what
    // lies under it.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void touchesBegan(Point) override;
    void touchesMoved(Point) override;
    void touchesEnded(Point) override;
    void touchesCancelled() override;

private:
    explicit Button(ButtonType type) : buttonType_(type) {}

    struct Target {
        Action action;
        ControlEvents events;
    };
    ButtonType buttonType_;
    std::string title_;
    Color titleColor_ = Color::colorWithRedGreenBlueAlpha(0.196078, 0.309804, 0.521569, 1);
    Font titleFont_{"Helvetica-Bold", 15};
    std::optional<ImageRef> backgroundImage_;
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace platform

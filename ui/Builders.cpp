/*
 * Turns plain values such as texts, colours and frames into the configured subviews of a screen.
 * Nothing is returned, so whatever a subview needs must be set here. Several builders rest on
 * others: the background goes through addPictureView, captions and levels through addLabel, and
 * both kinds of button through makeButton, so a change in one of these reaches all that use it.
 */
#include "ui/Builders.h"

#include <memory>
#include <vector>

#include "platform/foundation/Image.h"
#include "platform/views/Button.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationBar.h"
#include "platform/views/TextField.h"
#include "platform/views/TextView.h"
#include "platform/views/WebView.h"

namespace ui {

using namespace platform;

void addNavigationBar(View& view, const std::string& barTitle) {
    auto bar = std::make_unique<NavigationBar>();
    bar->setBarStyle(BarStyle::Default);
    bar->setTranslucent(false);
    // Filled with push_back, since a braced list would have to copy the unique_ptr.
    std::vector<std::unique_ptr<NavigationItem>> items;
    items.push_back(std::make_unique<NavigationItem>(barTitle));
    bar->setItems(std::move(items));
    // At y -44 and 44 high, the bar ends at y 0 and takes no room from the view's own content.
    bar->setFrame({0, -44, 320, 44});
    view.addSubview(std::move(bar));
}

void addPictureView(View& view, std::string_view fileName, Rect frame) {
    auto image = std::make_unique<ImageView>();
    image->setImage(ImageRef::imageNamed(std::string(fileName)));
    // Keeps the picture's proportions: a square one in a 60 by 40 frame is shown 40 by 40.
    image->setContentMode(ContentMode::ScaleAspectFit);
    image->setFrame(frame);
    view.addSubview(std::move(image));
}

// Reaches from y -44 to 436, so it also covers the strip of the in-view navigation bar.
void addBackgroundPicture(View& view, std::string_view fileName) { addPictureView(view, fileName, {0, -44, 320, 480}); }

void addTextView(View& view, const TextViewValues& values) {
    auto text = std::make_unique<TextView>();
    text->setFont(values.font);
    text->setText(values.text);
    text->setTextColor(values.textColor);
    text->setBackgroundColor(values.backgroundColor);
    text->setTextAlignment(values.alignment);
    text->setFrame(values.frame);
    // The pointer is empty after the move, so the last setting goes through the reference that
    // addSubview returns.
    view.addSubview(std::move(text)).setEditable(false);
}

void addLabel(View& view, const LabelValues& values) {
    auto label = std::make_unique<Label>();
    label->setFont(values.font);
    label->setText(values.text);
    label->setTextColor(values.textColor);
    label->setBackgroundColor(Color::clearColor());
    label->setTextAlignment(values.alignment);
    label->setLineBreakMode(LineBreakMode::TailTruncation);
    label->setNumberOfLines(1);
    label->setFrame(values.frame);
    view.addSubview(std::move(label));
}

void addCaptionLabel(View& view, const std::string& text, Rect frame) {
    addLabel(view, {Font::fontWithNameSize("Zapfino", 12), text, Color::whiteColor(), TextAlignment::Center, frame});
}

void addLevelLabel(View& view, const std::string& level) {
    addLabel(
        view,
        {Font::fontWithNameSize("Zapfino", 30), level, Color::orangeColor(), TextAlignment::Left, {253, 344, 60, 82}});
}

namespace {

// The setup common to both kinds of button; the caller adds the action and frame. The title colour
// is about 50, 79, 133 on a scale of 255.
std::unique_ptr<Button> makeButton(const std::string& title) {
    auto button = Button::buttonWithType(ButtonType::RoundedRect);
    button->setTitleForState(title, ControlState::Normal);
    button->setTitleColorForState(Color::colorWithRedGreenBlueAlpha(0.196078, 0.309804, 0.521569, 1),
                                  ControlState::Normal);
    button->setTitleFont(Font::fontWithNameSize("Helvetica", 15));
    button->setBackgroundColor(Color::clearColor());
    return button;
}

}  // namespace

void addPictureButton(View& view, const std::string& picture, Action action, Rect frame) {
    auto button = makeButton("");
    button->setBackgroundImageForState(ImageRef::imageNamed(picture), ControlState::Normal);
    button->addTargetAction(std::move(action), ControlEvents::TouchUpInside);
    button->setFrame(frame);
    view.addSubview(std::move(button));
}

void addTitledButton(View& view, const std::string& title, std::optional<Action> action, Rect frame) {
    auto button = makeButton(title);
    // Without an action no target is registered. The optional is a by-value parameter, so its
    // content can be moved out.
    if (action) button->addTargetAction(std::move(*action), ControlEvents::TouchUpInside);
    button->setFrame(frame);
    view.addSubview(std::move(button));
}

void addTextField(View& view, const TextFieldValues& values) {
    auto field = std::make_unique<TextField>();
    field->setFont(values.font);
    field->setText(values.text);
    field->setTextColor(values.textColor);
    field->setBackgroundColor(values.backgroundColor);
    field->setTextAlignment(values.alignment);
    field->setPlaceholder(values.placeholder);
    field->setBorderStyle(values.borderStyle);
    field->setKeyboardType(values.keyboardType);
    field->setFrame(values.frame);
    view.addSubview(std::move(field));
}

void addWebView(View& view, std::string_view address) {
    auto web = std::make_unique<WebView>();
    web->loadRequest(std::string(address));
    web->setScalesPageToFit(true);
    // Starts one unit above the view's top and ends at y 434.
    web->setFrame({0, -1, 320, 435});
    view.addSubview(std::move(web));
}

void addGuideFrame(View& view) {
    auto frame = std::make_unique<View>();
    frame->setBackgroundColor(Color::clearColor());
    frame->layer().cornerRadius = 10;
    frame->layer().borderColor = Color::brownColor();
    frame->layer().borderWidth = 3;
    // The width of 270 leaves a margin of 25 on both sides of a 320 wide screen, so changing x
    // means changing the 50 as well. The frame ends at y 406.5.
    frame->setFrame({25, 86.5, 320 - 50, 320});
    view.addSubview(std::move(frame));
}

}  // namespace ui

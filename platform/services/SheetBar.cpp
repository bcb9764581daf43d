/*
 * Builds the bar of a sheet as separate subviews: a navigation bar as the ground, then a title
 * label and two buttons placed over its area. Positions are worked out once from the sheet's width
 * at the call, so the sheet needs its frame beforehand. Each action moves into its button.
 */
#include "platform/services/SheetBar.h"

#include <memory>
#include <vector>

#include "platform/views/BevelledButton.h"
#include "platform/views/NavigationBar.h"

namespace platform {

SheetBar addSheetBar(View& sheet, const std::string& title, Action cancel, Action send) {
    const double width = sheet.frame().width;
    auto bar = std::make_unique<NavigationBar>();
    std::vector<std::unique_ptr<NavigationItem>> items;
    items.push_back(std::make_unique<NavigationItem>(std::nullopt));
    bar->setItems(std::move(items));
    bar->setFrame({0, 0, width, NavigationBar::height});
    sheet.addSubview(std::move(bar));

    constexpr double buttonWidth = 70;
    auto label = std::make_unique<Label>();
    label->setFont(Font::boldSystemFontOfSize(18));
    label->setText(title);
    label->setTextColor(Color::whiteColor());
    label->setBackgroundColor(Color::clearColor());
    label->setTextAlignment(TextAlignment::Center);
    // Keeps 80 points free on both sides: on a sheet 320 wide the label runs from 80 to 240, clear
    // of the buttons, which take 5 to 75 and 245 to 315.
    label->setFrame({buttonWidth + 10, 0, width - 2 * (buttonWidth + 10), NavigationBar::height});
    Label& added = sheet.addSubview(std::move(label));

    const double top = (NavigationBar::height - NavigationBar::buttonHeight) / 2;
    sheet.addSubview(makeBevelledButton("Annuler", plainBarButtonFill(), 12,
                                        {5, top, buttonWidth, NavigationBar::buttonHeight}, std::move(cancel)));
    Button& sendButton = sheet.addSubview(
        makeBevelledButton("Envoyer", doneBarButtonFill(), 12,
                           {width - 5 - buttonWidth, top, buttonWidth, NavigationBar::buttonHeight}, std::move(send)));
    // Both references point at views the sheet now owns, so they must not be used after those
    // views are gone.
    return {added, sendButton};
}

}  // namespace platform

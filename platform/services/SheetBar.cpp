#include "platform/services/SheetBar.h"

#include <memory>
#include <vector>

#include "platform/views/BevelledButton.h"

namespace platform {

NavigationBar& addSheetBar(View& sheet, const std::string& title, Action cancel, Action send) {
    const double width = sheet.frame().width;
    auto bar = std::make_unique<NavigationBar>();
    std::vector<std::unique_ptr<NavigationItem>> items;
    items.push_back(std::make_unique<NavigationItem>(title));
    bar->setItems(std::move(items));
    bar->setFrame({0, 0, width, NavigationBar::height});
    auto* added = static_cast<NavigationBar*>(sheet.addSubview(std::move(bar)));
    const double top = (NavigationBar::height - NavigationBar::buttonHeight) / 2;
    sheet.addSubview(makeBevelledButton("Annuler", plainBarButtonFill(), 12, {5, top, 70, NavigationBar::buttonHeight},
                                        std::move(cancel)));
    sheet.addSubview(makeBevelledButton("Envoyer", doneBarButtonFill(), 12,
                                        {width - 75, top, 70, NavigationBar::buttonHeight}, std::move(send)));
    return *added;
}

}  // namespace platform

#pragma once

#include <string>

#include "platform/views/Action.h"
#include "platform/views/Button.h"
#include "platform/views/Label.h"
#include "platform/views/View.h"

namespace platform {

// What a sheet may change of its bar: the title, and the "Envoyer" button.
struct SheetBar {
    Label& title;
    Button& send;
};

// The bar across the top of a mail or tweet sheet: the title, "Annuler" on the left and
// "Envoyer" on the right. The title is a label between the buttons that ends with an ellipsis
// where it is too long.
SheetBar addSheetBar(View& sheet, const std::string& title, Action cancel, Action send);

}  // namespace platform

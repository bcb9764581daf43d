#pragma once

#include <string>

#include "platform/views/Action.h"
#include "platform/views/Label.h"
#include "platform/views/View.h"

namespace platform {

// The bar across the top of a mail or tweet sheet: the title, "Annuler" on the left and
// "Envoyer" on the right. The title is a label between the buttons that ends with an ellipsis
// where it is too long; answers it, so that the sheet may change it.
Label& addSheetBar(View& sheet, const std::string& title, Action cancel, Action send);

}  // namespace platform

#pragma once

#include <string>

#include "platform/views/Action.h"
#include "platform/views/NavigationBar.h"
#include "platform/views/View.h"

namespace platform {

// The bar across the top of a mail or tweet sheet: the title, "Annuler" on the left and
// "Envoyer" on the right. Answers the bar, whose title the sheet may change.
NavigationBar& addSheetBar(View& sheet, const std::string& title, Action cancel, Action send);

}  // namespace platform

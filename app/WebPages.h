#pragma once

#include "app/WebPageView.h"
#include "ui/PageFamily.h"

// The update page, and the mail, Twitter and YouTube pages that no screen opens: one named pair
// per row of app/WebPages.def.
#define WEB_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR(Stem, app::WebPageView)
#include "app/WebPages.def"

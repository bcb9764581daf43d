#pragma once

#include "app/WebPage.h"

// The update page, and the mail, Twitter and YouTube pages that no screen opens: one named pair
// per row of app/WebPages.def.
#define WEB_PAGE(Stem, Title, TitleLookedUp, BarTitle, BuilderOrder, Address) \
    CUBORA_FAMILY_PAGE_PAIR(Stem, web_pages::WebPageView)
#include "app/WebPages.def"

#include "app/WebPages.h"

#include "app/BuildSettings.h"

#define WEB_PAGE(Stem, Title, TitleLookedUp, BarTitle, BuilderOrder, Address)                            \
    CUBORA_FAMILY_PAGE_PAIR_DEFINITION(Stem, web_pages::controllerTitle(Title, TitleLookedUp), BarTitle, \
                                       web_pages::Order::BuilderOrder, Address)
#include "app/WebPages.def"

#pragma once

#include "app/WebPage.h"

// The update page, and the mail, Twitter and YouTube pages that no screen opens: one named pair
// per row of app/WebPages.def.
#define WEB_PAGE(Stem, Title, TitleLookedUp, BarTitle, Order, Address)                 \
    class Stem##ViewController final : public platform::ViewController {               \
    public:                                                                            \
        Stem##ViewController();                                                        \
        CUBORA_CLASS_NAME(Stem##ViewController)                                        \
    };                                                                                 \
    class Stem##View final : public web_pages::WebPageView<Stem##ViewController> {     \
    public:                                                                            \
        explicit Stem##View(Stem##ViewController& parent);                             \
        CUBORA_CLASS_NAME(Stem##View)                                                  \
    };
#include "app/WebPages.def"

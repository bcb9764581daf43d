#include "app/WebPages.h"

#include <memory>

#include "app/BuildSettings.h"

namespace {
#define WEB_PAGE(Stem, Title, TitleLookedUp, BarTitle, BuilderOrder, Address) \
    const web_pages::WebPage Stem##Page{Title, TitleLookedUp, BarTitle, web_pages::Order::BuilderOrder, Address};
#include "app/WebPages.def"
}  // namespace

#define WEB_PAGE(Stem, Title, TitleLookedUp, BarTitle, Order, Address)                       \
    Stem##ViewController::Stem##ViewController() {                                           \
        web_pages::setPageTitle(*this, Stem##Page);                                          \
        setView(std::make_unique<Stem##View>(*this));                                        \
    }                                                                                        \
    Stem##View::Stem##View(Stem##ViewController& parent) : WebPageView(parent, Stem##Page) {}
#include "app/WebPages.def"

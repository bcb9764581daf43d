#include "items/ItemPages.h"

#define DEFAULT_FRAME std::nullopt
#define FRAME(x, y, width, height) \
    platform::Rect { x, y, width, height }
#define NO_NOTE std::nullopt

#define ITEM_PAGE(Stem, title, barTitle, picture, pictureFrame, noteKey, noteFrame)                      \
    namespace {                                                                                          \
    constexpr items::ItemPage Stem##Page =                                                               \
        items::itemPage(title, barTitle, picture, pictureFrame, noteKey, noteFrame);                     \
    }                                                                                                    \
    Stem##ViewController::Stem##ViewController() { items::initItemPage<Stem##View>(*this, Stem##Page); } \
    Stem##View::Stem##View(Stem##ViewController& parent) : ItemPageView(parent, Stem##Page) {}
#include "items/ItemPages.def"

#undef DEFAULT_FRAME
#undef FRAME
#undef NO_NOTE

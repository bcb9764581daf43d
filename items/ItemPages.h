#pragma once

#include "items/ItemPage.h"
#include "platform/views/ViewController.h"

// The 131 item page pairs, one of each per row of items/ItemPages.def:
// ArcViewController owns an ArcView, and so on.
#define ITEM_PAGE(Stem, title, barTitle, picture, pictureFrame, noteKey, noteFrame)   \
    class Stem##ViewController final : public platform::ViewController {              \
    public:                                                                           \
        Stem##ViewController();                                                       \
        CUBORA_CLASS_NAME(Stem##ViewController)                                       \
    };                                                                                \
    class Stem##View final : public items::ItemPageView<Stem##ViewController> {       \
    public:                                                                           \
        explicit Stem##View(Stem##ViewController& parent);                            \
        CUBORA_CLASS_NAME(Stem##View)                                                 \
    };
#include "items/ItemPages.def"

#pragma once

#include "items/ItemPage.h"
#include "platform/views/ViewController.h"
#include "ui/PageFamily.h"

// The 131 item page pairs, one of each per row of items/ItemPages.def:
// ArcViewController owns an ArcView, and so on.
#define ITEM_PAGE(Stem, title, barTitle, picture, pictureFrame, noteKey, noteFrame) \
    CUBORA_FAMILY_PAGE_PAIR(Stem, items::ItemPageView)
#include "items/ItemPages.def"

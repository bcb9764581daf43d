#pragma once

#include "items/ItemPageView.h"
#include "ui/PageFamily.h"

// The 131 item page pairs, one of each per row of items/ItemPages.def:
// ArcViewController owns an ArcView, and so on.
#define ITEM_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR(Stem, items::ItemPageView)
#include "items/ItemPages.def"

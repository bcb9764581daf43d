#pragma once

#include "guides/GuidePageView.h"
#include "ui/PageFamily.h"

// The 5 guide page pairs, one per row of guides/GuidePages.def.
#define GUIDE_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR(Stem, guides::GuidePageView)
#include "guides/GuidePages.def"

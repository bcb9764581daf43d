#pragma once

#include "guides/GuidePage.h"
#include "ui/PageFamily.h"

// The 5 guide page pairs, one per row of Guides.def.
#define GUIDE(Stem, Title, BarTitle, BarTitleLocalized, CentrePicture, LeftPicture, RightPicture, Builders, Text) \
    CUBORA_FAMILY_PAGE_PAIR(Stem, guides::GuideView)
#include "guides/Guides.def"

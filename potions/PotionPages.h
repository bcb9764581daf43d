#pragma once

#include "potions/PotionPageView.h"
#include "ui/PageFamily.h"

// The 12 potion page pairs, one per row of potions/PotionPages.def.
#define POTION_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR(Stem, potions::PotionPageView)
#include "potions/PotionPages.def"

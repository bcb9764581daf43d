#pragma once

#include "mobs/CreaturePageView.h"
#include "ui/PageFamily.h"

// The 28 creature page pairs, one per row of mobs/CreaturePages.def.
#define CREATURE_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR(Stem, mobs::CreaturePageView)
#include "mobs/CreaturePages.def"

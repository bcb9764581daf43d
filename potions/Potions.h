#pragma once

#include "potions/PotionPage.h"
#include "ui/PageFamily.h"

// The 12 potion page pairs, one per row of Potions.def.
#define POTION(Stem, Title, BarTitle, Picture) CUBORA_FAMILY_PAGE_PAIR(Stem, potions::PotionView)
#include "potions/Potions.def"

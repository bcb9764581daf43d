#pragma once

#include "lists/IndexScreen.h"

// The seven index page pairs, one per row of lists/IndexScreens.def: CraftViewController owns a
// CraftView, and so on.
#define INDEX_SCREEN(Stem, controllerTitle, barTitle, backgroundPicture, sections) CUBORA_INDEX_PAGE_PAIR(Stem)
#include "lists/IndexScreens.def"
#undef INDEX_SCREEN

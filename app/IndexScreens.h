#pragma once

#include <cstdint>

#include "lists/IndexScreenView.h"
#include "ui/PageFamily.h"

// The seven index page pairs, one per row of app/IndexScreens.def: CraftViewController owns a
// CraftView, and so on. Each controller turns a tapped row into a push.
#define INDEX_SCREEN_ROW(Stem, ...)                \
    CUBORA_PAGE_PAIR(Stem, lists::IndexScreenView, \
                     void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row);)
#include "app/IndexScreens.def"

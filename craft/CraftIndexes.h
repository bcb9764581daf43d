#pragma once

#include "lists/ListIndex.h"

namespace craft {

// The French crafting index: 16 sections by initial letter, rows looked up.
const lists::Index& frenchCraftIndex();
// The English crafting index: 19 sections by initial letter, rows shown as they stand.
const lists::Index& englishCraftIndex();

}  // namespace craft

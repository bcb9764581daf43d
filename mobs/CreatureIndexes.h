#pragma once

#include "lists/ListIndex.h"

namespace mobs {

// The French creature index: 13 sections by initial letter, French names looked up.
const lists::Index& mobsIndex();
// The English creature index: 12 sections by initial letter, English names as they stand.
const lists::Index& mobsEngIndex();

}  // namespace mobs

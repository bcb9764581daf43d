#pragma once

#include "lists/ListIndex.h"

namespace potions {

// The potion index: letters and rows shown as they stand, with the section index strip.
const lists::Index& potionsIndex();

}  // namespace potions

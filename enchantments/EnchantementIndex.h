#pragma once

#include "lists/ListIndex.h"

namespace enchantments {

// The enchantment index: letters and rows shown as they stand, with the section index strip.
const lists::Index& enchantementIndex();

}  // namespace enchantments

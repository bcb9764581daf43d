#pragma once

#include "lists/ListIndex.h"

namespace guides {

// The guide index: topics and rows looked up, and no section index strip.
const lists::Index& guidesIndex();

}  // namespace guides

/*
 * Sets the values for the shared index definition: no section strip, localized titles and row
 * texts.
 */
#include "guides/GuidesIndex.h"

#include "guides/Guides.h"

namespace guides {

#define INDEX_FUNCTION guidesIndex
#define INDEX_SETTINGS (lists::Index{lists::indexTableFrame, false, true, true, {}})
#define INDEX_FILE "guides/GuidesIndex.def"
#include "lists/DefineIndex.inc"

}  // namespace guides

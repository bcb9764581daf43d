/*
 * Sets a function name, index settings and a row file as macros ahead of each inclusion of
 * lists/DefineIndex.inc. Only the first asks for localized row texts.
 */
#include "mobs/CreatureIndexes.h"

#include "mobs/CreaturePages.h"

namespace mobs {

#define INDEX_FUNCTION mobsIndex
#define INDEX_SETTINGS (lists::Index{.tableFrame = lists::indexTableFrame, .localizedRowTexts = true, .sections = {}})
#define INDEX_FILE "mobs/MobsIndex.def"
#include "lists/DefineIndex.inc"

#define INDEX_FUNCTION mobsEngIndex
#define INDEX_SETTINGS (lists::Index{.tableFrame = lists::indexTableFrame, .sections = {}})
#define INDEX_FILE "mobs/MobsEngIndex.def"
#include "lists/DefineIndex.inc"

}  // namespace mobs

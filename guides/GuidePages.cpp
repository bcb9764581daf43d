/*
 * Expands every row of the guide table into its page pair's definitions.
 */
#include "guides/GuidePages.h"

#define GUIDE_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR_DEFINITION(Stem, guides::GuidePageRow, __VA_ARGS__)
#include "guides/GuidePages.def"

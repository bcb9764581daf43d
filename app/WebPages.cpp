/*
 * Generates the web page controllers and views from the rows of app/WebPages.def.
 */
#include "app/WebPages.h"

#include "app/BuildSettings.h"

#define WEB_PAGE_ROW(Stem, ...) CUBORA_PAGE_PAIR_DEFINITION(Stem, app::WebPageRow, __VA_ARGS__)
#include "app/WebPages.def"

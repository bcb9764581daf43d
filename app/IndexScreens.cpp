/*
 * Compiles the index tables and generates the controllers and views of the index screens. Each
 * table pulls its entries from a .def file at compile time; the row macro at the end then turns
 * the rows of app/IndexScreens.def into page pairs with their tap handlers.
 */
#include "app/IndexScreens.h"

#include "enchantments/EnchantmentPages.h"
#include "guides/GuidePages.h"
#include "items/ItemPages.h"
#include "lists/Index.h"
#include "mobs/CreaturePages.h"
#include "potions/PotionPages.h"

namespace {

// The families' index tables.
constexpr lists::IndexEntry craftTable[] = {
#include "craft/CraftIndex.def"
};
constexpr lists::IndexEntry craftEngTable[] = {
#include "craft/CraftEngIndex.def"
};
constexpr lists::IndexEntry mobsTable[] = {
#include "mobs/MobsIndex.def"
};
constexpr lists::IndexEntry mobsEngTable[] = {
#include "mobs/MobsEngIndex.def"
};
constexpr lists::IndexEntry enchantementTable[] = {
#include "enchantments/EnchantementIndex.def"
};
constexpr lists::IndexEntry potionsTable[] = {
#include "potions/PotionsIndex.def"
};
constexpr lists::IndexEntry guidesTable[] = {
#include "guides/GuidesIndex.def"
};

}  // namespace

// The header expands the same rows into declarations, so the handler's signature here must match
// the one there. A tap goes to lists::openRow with the index held in that screen's own row.
#define INDEX_SCREEN_ROW(Stem, ...)                                                                       \
    CUBORA_PAGE_PAIR_DEFINITION(Stem, lists::IndexScreenRow, __VA_ARGS__)                                 \
    void Stem##ViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) { \
        lists::openRow(*this, Stem##Row.index, section, row);                                             \
    }
#include "app/IndexScreens.def"

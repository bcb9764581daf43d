/*
 * Defines the index screens, each table row yielding a constant record, a controller and a view.
 * The controller passes the record to initIndexScreen, which sets the title and then makes the
 * view, and the view reads the same record. Table and row action call the same index function, so
 * a tapped pair is looked up in the index that was displayed.
 */
#include "lists/IndexScreens.h"

#include "craft/CraftIndexes.h"
#include "enchantments/EnchantementIndex.h"
#include "guides/GuidesIndex.h"
#include "mobs/CreatureIndexes.h"
#include "potions/PotionsIndex.h"

#define LITERAL(text) \
    lists::ScreenText { text, false }
#define LOCALIZED(text) \
    lists::ScreenText { text, true }
#define NO_BACKGROUND ""

// The record has static storage because the view keeps a reference to it. It stores the index
// function's address, so creating the record does not call that function.
#define INDEX_SCREEN(Stem, controllerTitle, barTitle, backgroundPicture, sections)                            \
    namespace {                                                                                               \
    const lists::IndexScreen Stem##Screen{controllerTitle, barTitle, backgroundPicture, &sections};           \
    }                                                                                                         \
    Stem##ViewController::Stem##ViewController() { lists::initIndexScreen<Stem##View>(*this, Stem##Screen); } \
    void Stem##ViewController::tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) {     \
        lists::openRow(*this, Stem##Screen.index(), section, row);                                            \
    }                                                                                                         \
    Stem##View::Stem##View(Stem##ViewController& parent) : IndexView(parent, Stem##Screen) {}
#include "lists/IndexScreens.def"
#undef INDEX_SCREEN
#undef LITERAL
#undef LOCALIZED
#undef NO_BACKGROUND

/*
 * Checks the three section indexes reached from the menu against the same .def tables that list
 * their rows and pages. Each table is expanded into an IndexCase, and the tests then drive a
 * launched guide by script commands and compare its JSON dumps with that case. Commands act on the
 * screen that is on top, so a test that reuses one guide must go back before it presses the next
 * menu button. Pairs of section and row outside the tables are given straight to the controller,
 * and a folder of strings tells which texts are translated.
 */
#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SectionsHarness.h"
#include "app/IndexScreens.h"

using testing_support::launchGuide;
using testing_support::runAndDump;
using testing_support::StringsBundle;
using json = nlohmann::json;

namespace {

// One section index as the table files give it.
struct IndexCase {
    // The menu button's action, and the view class expected on top once it is pressed.
    std::string action, view;
    std::vector<std::string> pages = {};  // the view class of every row's page, in row order
    // Pages run on across sections, so a row's place in them is the sum of the counts before its
    // section plus its own number: with counts {1, 2}, section 1 row 0 is pages[1].
    std::vector<size_t> rowsPerSection = {};
    std::set<std::string> catalogue = {};  // the view class of every page of the section's catalogue

    // Must come before the first row of a section, since row() raises the last count and an empty
    // vector has none.
    void section() { rowsPerSection.push_back(0); }
    void row(const char* page) { ++rowsPerSection.back(), pages.push_back(page); }
};

// The macros turn each line of the included tables into a call on c. #Stem "View" joins two
// literals, so a stem Knockback gives "KnockbackView". Index and catalogue come from separate
// tables, which is what lets a test compare them.
IndexCase enchantmentIndex() {
    IndexCase c{.action = "enchantementAction", .view = "EnchantementView"};
#define INDEX_SECTION(Title) c.section();
#define INDEX_ROW(Text, Stem) c.row(#Stem "View");
#include "enchantments/EnchantementIndex.def"
// Only the stem is used; the remaining arguments of the row are dropped.
#define ENCHANTMENT_PAGE_ROW(Stem, ...) c.catalogue.insert(#Stem "View");
#include "enchantments/EnchantmentPages.def"
    return c;
}
IndexCase potionIndex() {
    IndexCase c{.action = "potionsAction", .view = "PotionsView"};
#define INDEX_SECTION(Title) c.section();
#define INDEX_ROW(Text, Stem) c.row(#Stem "View");
#include "potions/PotionsIndex.def"
#define POTION_PAGE_ROW(Stem, ...) c.catalogue.insert(#Stem "View");
#include "potions/PotionPages.def"
    return c;
}
IndexCase guideIndex() {
    IndexCase c{.action = "guidesAction", .view = "GuidesView"};
#define INDEX_SECTION(Title) c.section();
#define INDEX_ROW(Text, Stem) c.row(#Stem "View");
#include "guides/GuidesIndex.def"
#define GUIDE_PAGE_ROW(Stem, ...) c.catalogue.insert(#Stem "View");
#include "guides/GuidePages.def"
    return c;
}

// The result refers into the dump, so the dump must be a named value that lives as long as the
// table is used. A screen without a table throws, which fails the test instead of handing back an
// empty result.
const json& tableOf(const json& dump) {
    for (const auto& e : dump["top"]["subviews"])
        if (e["kind"] == "TableView") return e;
    throw std::runtime_error("no table");
}

std::vector<std::string> kinds(const json& screen) {
    std::vector<std::string> out;
    for (const auto& e : screen["subviews"]) out.push_back(e["kind"]);
    return out;
}

}  // namespace

TEST(SectionIndexes, MenuButtonsOpenTheirIndexWhateverTheLanguage) {
    for (const IndexCase& index : {enchantmentIndex(), potionIndex(), guideIndex()}) {
        // Each of the twelve pairs of index and language gets a fresh guide, so the counts of
        // sounds and screens below start from the launch.
        for (std::optional<std::string> languages : {std::optional<std::string>("fr"), {"en"}, {"de"}, {"none"}}) {
            SCOPED_TRACE(index.action + " " + languages.value_or("unset"));
            auto guide = launchGuide(languages);
            // Launching already writes to the log; only growth after this point would come from
            // the press.
            size_t logged = guide->dump()["log"].size();
            json dump = runAndDump(*guide, "press " + index.action);
            EXPECT_EQ(dump["top"]["class"], index.view);
            EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
            EXPECT_EQ(dump["navigation"]["stack"][1]["animated"], true);
            EXPECT_EQ(dump["sounds"], 1);
            EXPECT_EQ(dump["log"].size(), logged);
        }
    }
}

// Walks through all rows of an index in table order, opening the page and going back each time,
// and collects the classes that were opened.
TEST(SectionIndexes, EveryPageIsOpenedByExactlyOneRowWithoutSound) {
    auto guide = launchGuide("fr");
    for (const IndexCase& index : {enchantmentIndex(), potionIndex(), guideIndex()}) {
        SCOPED_TRACE(index.view);
        runAndDump(*guide, "press " + index.action);
        int sounds = guide->dump()["sounds"];
        size_t logged = guide->dump()["log"].size();
        std::multiset<std::string> opened;
        // Not reset for a new section, because pages is one flat list.
        size_t i = 0;
        for (size_t section = 0; section < index.rowsPerSection.size(); ++section) {
            for (size_t row = 0; row < index.rowsPerSection[section]; ++row, ++i) {
                json dump = runAndDump(*guide, "row " + std::to_string(section) + " " + std::to_string(row));
                EXPECT_EQ(dump["top"]["class"], index.pages[i]) << section << " " << row;
                // The menu, the index and the page.
                EXPECT_EQ(dump["navigation"]["stack"].size(), 3u);
                opened.insert(dump["top"]["class"].get<std::string>());
                // The next row has to be chosen from the index, so the page must go first.
                json back = runAndDump(*guide, "back");
                EXPECT_EQ(back["top"]["class"], index.view);
                // The tapped row is deselected once back.
                for (const auto& s : tableOf(back)["sections"])
                    for (const auto& r : s["rows"]) EXPECT_FALSE(r["selected"]);
            }
        }
        // A page opened by two rows would be counted twice in the multiset and once in the set.
        // With the sizes equal there are no doubles, and the next comparison then rules out
        // missing and extra pages.
        EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()).size(), opened.size());
        EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()), index.catalogue);
        // The count was taken after the menu button's own click, so any difference would come from
        // the rows or from going back.
        EXPECT_EQ(guide->dump()["sounds"], sounds);
        EXPECT_EQ(guide->dump()["log"].size(), logged);
        runAndDump(*guide, "back");
    }
}

TEST(SectionIndexes, SectionsStripsAndBackgrounds) {
    struct Case {
        IndexCase index;
        std::vector<std::string> headers;
        // The letters at the table's edge, or null where the index has none.
        json strip;
        std::vector<std::string> subviews;
    };
    const Case cases[] = {
        {enchantmentIndex(),
         {"A", "B", "E", "F", "I", "K", "L", "P", "R", "S", "U"},
         {"A", "B", "E", "F", "I", "K", "L", "P", "R", "S", "U"},
         {"ImageView", "NavigationBar", "TableView"}},
        {potionIndex(), {"A", "M", "P", "T"}, {"A", "M", "P", "T"}, {"NavigationBar", "TableView"}},
        {guideIndex(), {"Guides Basiques", "Elevage", "Map"}, nullptr, {"ImageView", "NavigationBar", "TableView"}},
    };
    auto guide = launchGuide("fr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index.view);
        json dump = runAndDump(*guide, "press " + c.index.action);
        EXPECT_EQ(kinds(dump["top"]), c.subviews);
        const json& table = tableOf(dump);
        EXPECT_EQ(table["frame"], json::array({0, -0.5, 320, 436.5}));
        EXPECT_EQ(table["sectionIndex"], c.strip);
        // Stops the test here on a mismatch, because the loop uses one number to index the
        // headers, the sections and the row counts.
        ASSERT_EQ(table["sections"].size(), c.headers.size());
        for (size_t s = 0; s < c.headers.size(); ++s) {
            EXPECT_EQ(table["sections"][s]["header"], c.headers[s]);
            EXPECT_TRUE(table["sections"][s]["footer"].is_null());
            EXPECT_EQ(table["sections"][s]["rows"].size(), c.index.rowsPerSection[s]);
        }
        runAndDump(*guide, "back");
    }
    // The guide index has no strip to tap.
    runAndDump(*guide, "press guidesAction");
    EXPECT_THROW(guide->run("index 0"), platform::shell::ScriptError);
}

// A row and the page it opens carry separate texts, some spelled differently. The expected values
// keep each spelling as displayed, so correcting one in the tables breaks its case here.
TEST(SectionIndexes, RowsWhoseTextDiffersFromTheirPageTitle) {
    struct Case {
        std::string action;
        int section, row;
        std::string rowText, pageTitle;
    };
    const Case cases[] = {
        {"enchantementAction", 1, 0, "Bane Of Anthropods", "Bane Of Arthropods"},
        {"potionsAction", 2, 6, "Potion Of Strength", "Potion Of Strenght"},
        {"guidesAction", 1, 2, "Resource packs", "Guide Resource Pack"},
        {"guidesAction", 0, 0, "Enchantement", "Guide Enchantement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowText);
        auto guide = launchGuide("fr");
        json index = runAndDump(*guide, "press " + c.action);
        EXPECT_EQ(tableOf(index)["sections"][c.section]["rows"][c.row]["text"], c.rowText);
        json page = runAndDump(*guide, "row " + std::to_string(c.section) + " " + std::to_string(c.row));
        EXPECT_EQ(page["navigation"]["bar"]["title"], c.pageTitle);
    }
}

namespace {

// Calls the controller's handler directly, since a script command goes through the table and these
// pairs have no row there. The ASSERT only leaves this helper, not the calling test. Nothing is
// popped between pairs, so one wrong push also fails the pairs after it.
template <class Controller>
void expectPushesNothing(const std::string& action, const std::vector<std::pair<int, int>>& pairs) {
    SCOPED_TRACE(action);
    auto guide = launchGuide("fr");
    runAndDump(*guide, "press " + action);
    auto& navigation = *guide->navigationController();
    auto* index = dynamic_cast<Controller*>(navigation.topViewController());
    ASSERT_TRUE(index);
    for (auto [section, row] : pairs) {
        index->tableView1ActionForSectionAndRow(section, row);
        // Still the menu and the index; a pushed page would make it 3.
        EXPECT_EQ(navigation.viewControllers().size(), 2u) << section << " " << row;
    }
}

}  // namespace

TEST(SectionIndexes, PairsWithoutAnEntryPushNothing) {
    // The eleven sections are numbered 0 to 10, so 11 is the first past the end. The negative
    // values try the other side of both numbers.
    expectPushesNothing<EnchantementViewController>("enchantementAction",
                                                    {{0, 1}, {2, 1}, {3, 5}, {10, 1}, {11, 0}, {-1, 0}, {0, -1}});
    expectPushesNothing<PotionsViewController>("potionsAction",
                                               {{2, 9}, {3, 1}, {4, 0}, {0, 1}, {-1, 0}, {INT32_MIN, 0}});
    expectPushesNothing<GuidesViewController>("guidesAction", {{0, 1}, {1, 3}, {2, 1}, {3, 0}, {-1, -1}});
}

// An entry marked "not shown" is a trap: if its key were looked up, that text would appear in
// place of the literal.
TEST(SectionIndexes, WhichTextsAreLookedUp) {
    StringsBundle strings({{"Enchantement", "Enchantments"},
                           {"Potions", "Brews"},
                           {"Guides", "Guide list"},
                           {"Elevage", "Breeding"},
                           {"Adopter un chat", "Adopt a cat"},
                           {"A", "not shown"},
                           {"Aqua Affinity", "not shown"},
                           {"Awkward Potion", "not shown"}});
    auto guide = launchGuide("en", strings.folder());

    json enchantments = runAndDump(*guide, "press enchantementAction");
    EXPECT_EQ(enchantments["navigation"]["bar"]["title"], "Enchantments");
    // The navigation title is translated while the item in the screen's own bar keeps its literal.
    EXPECT_EQ(enchantments["top"]["subviews"][1]["items"], json::array({"Enchantement"}));
    EXPECT_EQ(tableOf(enchantments)["sections"][0]["header"], "A");
    EXPECT_EQ(tableOf(enchantments)["sections"][0]["rows"][0]["text"], "Aqua Affinity");

    // The menu buttons are out of reach from the index, so the script first goes back.
    json potions = runAndDump(*guide, "back; press potionsAction");
    EXPECT_EQ(potions["navigation"]["bar"]["title"], "Brews");
    EXPECT_EQ(potions["top"]["subviews"][0]["items"], json::array({"Potions"}));
    EXPECT_EQ(tableOf(potions)["sections"][0]["rows"][0]["text"], "Awkward Potion");

    json guides = runAndDump(*guide, "back; press guidesAction");
    // The other way round from the two indexes above: here the title stays as written and the bar
    // item is translated.
    EXPECT_EQ(guides["navigation"]["bar"]["title"], "Guides");
    EXPECT_EQ(guides["top"]["subviews"][1]["items"], json::array({"Guide list"}));
    const json& sections = tableOf(guides)["sections"];
    EXPECT_EQ(sections[0]["header"], "Guides Basiques");  // no entry: the key shows
    EXPECT_EQ(sections[1]["header"], "Breeding");
    EXPECT_EQ(sections[1]["rows"][0]["text"], "Adopt a cat");
    EXPECT_EQ(sections[1]["rows"][2]["text"], "Resource packs");
}

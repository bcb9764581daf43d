/*
 * Drives the guide through script commands and checks its two crafting indexes, the French and the
 * English one. Pressing craftAction on the first screen pushes the index that fits the languages
 * given at launch, a row command pushes an item page, and back returns to the index. Results are
 * read either from the JSON dump or straight from the view objects. Tests launch their own guides,
 * so no navigation stack carries over from one to another, and the index must be pushed before any
 * row or strip command.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "GuideHarness.h"
#include "app/IndexScreens.h"
#include "platform/views/NavigationController.h"

using testing_support::launchGuide;
using testing_support::runAndDump;

namespace {

// Every item page, from the catalogue table.
std::set<std::string> itemPageClasses() {
    std::set<std::string> classes;
// Each row of the table expands to one insert: the stem Arc becomes "ArcViewController", and the
// other columns are swallowed by the variadic part. A stem listed twice would collapse in the set,
// which the count of 131 checked by the caller would show.
#define ITEM_PAGE_ROW(Stem, ...) classes.insert(#Stem "ViewController");
#include "items/ItemPages.def"
    return classes;
}

platform::NavigationController& navigation(platform::shell::Session& guide) { return *guide.navigationController(); }
std::string topClass(platform::shell::Session& guide) {
    return std::string(navigation(guide).topViewController()->className());
}

// Taps every row of the index on top and answers, per page class, the rows that opened it.
std::map<std::string, std::vector<std::pair<int, int>>> openEveryRow(platform::shell::Session& guide) {
    std::map<std::string, std::vector<std::pair<int, int>>> opened;
    // The table is the last subview of the index page, after the navigation bar. The cast is to a
    // reference, so it throws std::bad_cast if another kind of view stands there. The index must
    // already be on top when this runs.
    auto& table = dynamic_cast<platform::TableView&>(*navigation(guide).topViewController()->view()->subviews().back());
    for (int s = 0; s < table.numberOfSections(); ++s)
        for (int r = 0; r < table.numberOfRowsInSection(s); ++r) {
            guide.run("row " + std::to_string(s) + " " + std::to_string(r));
            // The class is read between the row and the way back, while the opened page is on top.
            // A row that pushed nothing would be filed under the index's own class, which is not
            // among the item pages, so the comparison with them would fail.
            opened[topClass(guide)].push_back({s, r});
            guide.run("back; wait 0");
        }
    return opened;
}

// A bundle folder holding only a strings table for `language`.
testing_support::TemporaryFolder stringsBundle(const std::string& language, const std::string& table) {
    // Callers keep the returned folder in a variable declared before the guide, so the folder
    // outlives the guide that was given its path.
    return testing_support::bundleWith("craft-" + language, {{language + ".lproj/Localizable.strings", table}});
}

// "Bow" has an entry here on purpose: the English index must go on showing "Bow" rather than "Arc
// anglais", which proves that its rows bypass the table.
constexpr const char* fixtureStrings =
    "\"Craft\" = \"Fabrication\";\n"
    "\"Arc\" = \"Arc à flèches\";\n"
    "\"Bow\" = \"Arc anglais\";\n"
    "\"Sucre\" = \"Sucre en poudre\";\n";

}  // namespace

TEST(CraftAction, OpensTheFrenchIndexForFrOnly) {
    // The first language decides, so "fr,en" opens the French index. The match is case-sensitive:
    // "FR" gets the English one, as do "de" and "none".
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "CraftViewController"},    {"fr,en", "CraftViewController"}, {"en", "CraftEngViewController"},
        {"de", "CraftEngViewController"}, {"FR", "CraftEngViewController"}, {"none", "CraftEngViewController"},
    };
    for (auto [languages, opened] : cases) {
        auto guide = launchGuide(languages);
        auto dump = runAndDump(*guide, "press craftAction");
        // An ASSERT, because the lines below index entry 1 of the stack; entry 0 is the screen the
        // button was pressed on.
        ASSERT_EQ(dump["navigation"]["stack"].size(), 2u) << languages;
        EXPECT_EQ(dump["navigation"]["stack"][1]["class"], opened) << languages;
        EXPECT_EQ(dump["navigation"]["stack"][1]["title"], "Craft");
    }
}

TEST(CraftIndexes, SectionsAndIndexStripTitles) {
    struct Case {
        const char* languages;
        const char* view;
        std::vector<std::string> titles;
        std::vector<int> counts;
    };
    // The counts of each index add up to 131, one row per item page, spread over 16 sections in
    // French and 19 in English. An added item changes one count in each list, and may bring a new
    // letter.
    const Case cases[] = {
        {"fr",
         "CraftView",
         {"A", "B", "C", "D", "E", "F", "G", "H", "J", "L", "M", "O", "P", "R", "S", "T"},
         {2, 24, 12, 4, 7, 4, 4, 2, 2, 9, 8, 1, 19, 5, 7, 21}},
        {"en",
         "CraftEngView",
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "L", "M", "N", "O", "P", "R", "S", "T", "W"},
         {4, 17, 12, 6, 5, 10, 8, 5, 3, 2, 7, 11, 1, 2, 10, 6, 13, 5, 4}},
    };
    for (const Case& c : cases) {
        auto guide = launchGuide(c.languages);
        auto top = runAndDump(*guide, "press craftAction")["top"];
        EXPECT_EQ(top["class"], c.view);
        ASSERT_EQ(top["subviews"].size(), 2u);
        EXPECT_EQ(top["subviews"][0]["kind"], "NavigationBar");
        const auto& table = top["subviews"][1];
        EXPECT_EQ(table["kind"], "TableView");
        EXPECT_EQ(table["frame"], nlohmann::ordered_json::array({0, 0, 320, 435}));
        EXPECT_EQ(table["style"], 0);
        EXPECT_EQ(table["editing"], false);
        EXPECT_EQ(table["backgroundColor"], nlohmann::ordered_json::array({1, 1, 1, 1}));
        // Strip titles and section headers are checked against the same list, so title n of the
        // strip stands for section n.
        EXPECT_EQ(table["sectionIndex"], c.titles);
        ASSERT_EQ(table["sections"].size(), c.titles.size());
        for (size_t s = 0; s < c.titles.size(); ++s) {
            EXPECT_EQ(table["sections"][s]["header"], c.titles[s]);
            EXPECT_TRUE(table["sections"][s]["footer"].is_null());
            EXPECT_EQ(table["sections"][s]["rows"].size(), static_cast<size_t>(c.counts[s])) << c.titles[s];
        }
    }
}

TEST(CraftIndexes, EachItemPageIsOpenedByExactlyOneRowOfEachIndex) {
    const std::set<std::string> pages = itemPageClasses();
    ASSERT_EQ(pages.size(), 131u);
    for (const char* languages : {"fr", "en"}) {
        auto guide = launchGuide(languages);
        guide->run("press craftAction; wait 0");
        auto opened = openEveryRow(*guide);
        std::set<std::string> classes;
        // One row per class, together with the set comparison below, makes rows and pages match
        // one to one: no page is missing, repeated or foreign to the catalogue.
        for (const auto& [name, rows] : opened) {
            classes.insert(name);
            EXPECT_EQ(rows.size(), 1u) << name << " is opened by more than one row";
        }
        EXPECT_EQ(classes, pages) << languages;
    }
}

TEST(CraftIndexes, RowsOpenTheirPagesAndBackLeavesNoRowSelected) {
    struct Case {
        const char* languages;
        int section, row;
        const char* page;
    };
    // Sections and rows count from 0, so 15 20 is the last of the 21 rows under T in French. The
    // same page can sit elsewhere in English: ArcViewController is at 0 0 in French and at 1 10,
    // under B, in English.
    const Case cases[] = {
        {"fr", 0, 0, "ArcViewController"},
        {"fr", 15, 20, "Tripwire_HookViewController"},
        {"en", 1, 10, "ArcViewController"},
        {"en", 14, 3, "Teinture_RoseViewController"},
        {"en", 15, 5, "Teinture_RougeViewController"},
    };
    for (const Case& c : cases) {
        auto guide = launchGuide(c.languages);
        auto row = std::to_string(c.section) + " " + std::to_string(c.row);
        // The count is taken after the press and before the row, so that only a sound played by
        // the row itself could change it.
        auto sounds = runAndDump(*guide, "press craftAction")["sounds"];
        auto dump = runAndDump(*guide, "row " + row);
        EXPECT_EQ(dump["navigation"]["stack"].back()["class"], c.page) << row;
        EXPECT_EQ(dump["navigation"]["stack"].back()["animated"], true);
        EXPECT_EQ(dump["sounds"], sounds) << "a row plays no sound";
        // Unlike the sounds, this is a total for the whole run, so a log line added at launch or
        // on the press changes the 5 as well.
        EXPECT_EQ(dump["log"].size(), 5u) << "a row logs nothing";

        dump = runAndDump(*guide, "back");
        EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
        for (const auto& section : dump["top"]["subviews"][1]["sections"])
            for (const auto& r : section["rows"]) EXPECT_FALSE(r["selected"].get<bool>()) << r["text"];
    }
}

TEST(CraftIndexes, PairsWithoutAnEntryPushNothing) {
    struct Case {
        const char* languages;
        std::vector<std::pair<int, int>> pairs;
    };
    // Most pairs lie just past an edge: French section 0 has rows 0 and 1, so 0 2 is the first
    // without an entry, and section 16 follows the last one, 15. Negative and extreme numbers must
    // be ignored too.
    const Case cases[] = {
        {"fr", {{0, 2}, {11, 1}, {15, 21}, {16, 0}, {-1, 0}, {0, -1}, {INT32_MIN, INT32_MAX}}},
        {"en", {{0, 4}, {12, 1}, {18, 4}, {19, 0}, {-1, -1}}},
    };
    for (const Case& c : cases) {
        auto guide = launchGuide(c.languages);
        guide->run("press craftAction; wait 0");
        platform::ViewController* index = navigation(*guide).topViewController();
        for (auto [section, row] : c.pairs) {
            // The action is called directly because the script's row command stops with an error
            // on a missing row and would never reach it. Only the cast that fits the index on top
            // yields a pointer.
            if (auto* fr = dynamic_cast<CraftViewController*>(index))
                fr->tableView1ActionForSectionAndRow(section, row);
            if (auto* en = dynamic_cast<CraftEngViewController*>(index))
                en->tableView1ActionForSectionAndRow(section, row);
            EXPECT_EQ(navigation(*guide).viewControllers().size(), 2u) << section << ", " << row;
        }
    }
}

TEST(CraftIndexes, FrenchRowsAndBarTitleAreLookedUpEnglishRowsAreNot) {
    {
        auto strings = stringsBundle("fr", fixtureStrings);
        auto guide = launchGuide("fr", strings.string());
        auto dump = runAndDump(*guide, "press craftAction");
        // The navigation controller's bar keeps the literal "Craft" even though the table
        // translates it; only the bar inside the page shows the looked-up "Fabrication".
        EXPECT_EQ(dump["navigation"]["bar"]["title"], "Craft");
        EXPECT_EQ(dump["top"]["subviews"][0]["items"][0], "Fabrication");
        const auto& sections = dump["top"]["subviews"][1]["sections"];
        EXPECT_EQ(sections[0]["rows"][0]["text"], "Arc à flèches");
        EXPECT_EQ(sections[0]["rows"][1]["text"], "Argile durcie colorée");  // no entry: the literal
        EXPECT_EQ(sections[14]["rows"][6]["text"], "Sucre en poudre");

        // The page's own titles are literals whatever the table holds.
        dump = runAndDump(*guide, "row 14 6");
        EXPECT_EQ(dump["navigation"]["bar"]["title"], "Sucre");
        EXPECT_EQ(dump["top"]["subviews"][0]["items"][0], "Sucre");
    }
    {
        auto strings = stringsBundle("en", fixtureStrings);
        auto guide = launchGuide("en", strings.string());
        auto dump = runAndDump(*guide, "press craftAction");
        EXPECT_EQ(dump["top"]["subviews"][0]["items"][0], "Fabrication");
        EXPECT_EQ(dump["top"]["subviews"][1]["sections"][1]["rows"][10]["text"], "Bow");
    }
}

TEST(CraftIndexes, ScriptCommandsNameWhatTheyFindMissing) {
    auto guide = launchGuide("fr");
    // A command that runs without an error is reported but does not end the test, and an exception
    // of another type escapes and fails it.
    auto fails = [&](const std::string& commands, const std::string& reason) {
        try {
            guide->run(commands);
            ADD_FAILURE() << commands << " ran";
        } catch (const platform::shell::ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    };
    fails("row 0 0", "there is no table");
    fails("index 0", "there is no table");
    guide->run("press craftAction; wait 0");
    // The French index has sections 0 to 15, so 16 is the first number refused, both for a row and
    // for a strip title.
    fails("row 16 0", "no row 0 in section 16");
    fails("row 0 x", "bad number");
    fails("index 16", "no title 16");
    fails("index -1", "no title -1");

    // The strip brings "T" to the top; its last row is then tapped where it lies.
    guide->run("index 15");
    auto& table =
        dynamic_cast<platform::TableView&>(*navigation(*guide).topViewController()->view()->subviews().back());
    // The expected offset comes from the table's own layout, so this holds for whatever row and
    // header heights it uses.
    double top = table.layout().rectForHeaderInSection(15).y;
    EXPECT_EQ(table.contentOffset().y, top);
    guide->run("scroll -100");
    EXPECT_EQ(table.contentOffset().y, top - 100);
    guide->run("row 15 20; wait 0");
    EXPECT_EQ(topClass(*guide), "Tripwire_HookViewController");
}

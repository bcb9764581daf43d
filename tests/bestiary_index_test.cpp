/*
 * Drives a session of the bestiary guide with text commands and checks the JSON dumped after each
 * run. Pressing mobsAction pushes one of two creature indexes, chosen by the launch languages, and
 * a row command then pushes a creature page on top of it. The navigation stack and the sound count
 * carry over from one command to the next within a session. Both indexes are held against the
 * fixture's table of creature pages, so they must reach the same controllers although their texts
 * and sections differ.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BestiaryFixture.h"

// French rows that share their key with a bar title show the fixture's "Barre " translation.

namespace {

using json = nlohmann::ordered_json;
using testing_support::bestiaryBundle;
using testing_support::launchGuide;
using testing_support::runAndDump;

// Returns a reference into dump, so the dump must outlive it. Callers that pass a temporary copy
// the result into a json by value in the same statement. The table is found by position, as the
// last subview after the bar.
const json& tableOf(const json& dump) {
    const json& subviews = dump["top"]["subviews"];
    return subviews.back();
}

std::set<std::string> creatureControllers() {
    std::set<std::string> names;
    for (const auto& page : testing_support::creaturePages()) names.insert(page.stem + "ViewController");
    return names;
}

}  // namespace

// The de and none cases pin the fallback: a language without an index of its own gets the English
// one.
TEST(CreatureIndex, MobsOpensTheFrenchIndexForFrOnly) {
    struct Case {
        const char* languages;
        const char* controller;
        std::vector<std::string> strip;
    };
    const std::vector<std::string> french{"A", "B", "C", "E", "G", "L", "M", "O", "P", "S", "V", "W", "Z"};
    const std::vector<std::string> english{"B", "C", "E", "G", "H", "I", "M", "O", "P", "S", "W", "Z"};
    const Case cases[] = {
        {"fr", "MobsViewController", french},
        {"en", "MobsEngViewController", english},
        {"de", "MobsEngViewController", english},
        {"none", "MobsEngViewController", english},
    };
    for (const Case& c : cases) {
        auto guide = launchGuide(c.languages, bestiaryBundle());
        json dump = runAndDump(*guide, "press mobsAction");
        const json& stack = dump["navigation"]["stack"];
        // Indexing a const json array past its end is undefined, so the size is asserted before
        // stack[1] is read. A failed assertion also ends the test for the remaining languages.
        ASSERT_EQ(stack.size(), 2u) << c.languages;
        EXPECT_EQ(stack[1]["class"], c.controller);
        EXPECT_EQ(stack[1]["title"], "Mobs");
        EXPECT_EQ(stack[1]["animated"], true);
        EXPECT_EQ(dump["sounds"], 1);

        const json& top = dump["top"];
        // Dropping the ten letters of "Controller" leaves the view's class:
        // "MobsEngViewController" has 21 characters, and its first 11 are "MobsEngView".
        EXPECT_EQ(top["class"], std::string(c.controller).substr(0, std::string(c.controller).size() - 10));
        ASSERT_EQ(top["subviews"].size(), 2u);
        EXPECT_EQ(top["subviews"][0]["kind"], "NavigationBar");
        // Looked up in both; the fixture's only table is the French one.
        EXPECT_EQ(top["subviews"][0]["items"][0], "Bestiaire");

        const json& table = tableOf(dump);
        ASSERT_EQ(table["kind"], "TableView");
        EXPECT_EQ(table["frame"], json::parse("[0,-0.5,320,436.5]"));
        // JSON array equality includes order, so the strip must list its letters in this sequence.
        // The loop below then ties entry s to section s: French entry 4, "G", heads section 4.
        EXPECT_EQ(table["sectionIndex"], json(c.strip));
        ASSERT_EQ(table["sections"].size(), c.strip.size());
        size_t rows = 0;
        for (size_t s = 0; s < c.strip.size(); ++s) {
            EXPECT_EQ(table["sections"][s]["header"], c.strip[s]);
            EXPECT_TRUE(table["sections"][s]["footer"].is_null());
            rows += table["sections"][s]["rows"].size();
        }
        EXPECT_EQ(rows, 28u);
    }
}

TEST(CreatureIndex, EachCreaturePageIsOpenedByExactlyOneRowOfEachIndex) {
    for (const char* languages : {"fr", "en"}) {
        auto guide = launchGuide(languages, bestiaryBundle());
        json index = tableOf(runAndDump(*guide, "press mobsAction"));
        std::map<std::string, int> opened;
        for (size_t s = 0; s < index["sections"].size(); ++s) {
            for (size_t r = 0; r < index["sections"][s]["rows"].size(); ++r) {
                std::string tap = "row " + std::to_string(s) + " " + std::to_string(r);
                json page = runAndDump(*guide, tap);
                // The depth of three is the root, the index and the page. It also shows that the
                // previous "back" returned to the index, without which pages would pile up and
                // later taps would not reach a row.
                ASSERT_EQ(page["navigation"]["stack"].size(), 3u) << languages << " " << tap;
                ++opened[page["navigation"]["stack"][2]["class"]];
                json back = runAndDump(*guide, "back");
                EXPECT_EQ(tableOf(back)["sections"][s]["rows"][r]["selected"], false) << tap;
            }
        }
        std::set<std::string> classes;
        for (const auto& [name, count] : opened) {
            EXPECT_EQ(count, 1) << languages << " " << name;
            classes.insert(name);
        }
        // The counts rule out two rows sharing a page, and this equality rules out a page that is
        // missing or foreign to the fixture's table.
        EXPECT_EQ(classes, creatureControllers()) << languages;
        EXPECT_EQ(guide->dump()["sounds"], 1) << languages;  // rows play no click
    }
}

TEST(CreatureIndex, RowsOfBothIndexesOpenTheSamePages) {
    struct Case {
        const char* languages;
        int section;
        int row;
        const char* text;
        const char* controller;
    };
    // Section and row are zero-based: English "S" is the tenth letter of its strip, hence section
    // 9 for "Spider". "Golem d'Argent" shows no "Barre " because its lower-case d differs from the
    // bar title "Golem D'Argent", and lookup keys are case-sensitive.
    const Case cases[] = {
        {"fr", 0, 0, "Barre Araignée", "AraigneeViewController"},
        {"en", 9, 4, "Spider", "AraigneeViewController"},
        {"fr", 2, 1, "Barre Chauve-Souris", "Chauve_SourisViewController"},
        {"en", 0, 1, "Blaze", "BlazeViewController"},  // English rows stand as they are
        {"fr", 2, 3, "Barre Chien", "ChienViewController"},
        {"en", 10, 3, "Wolf", "ChienViewController"},
        {"fr", 5, 0, "Loup (Agressif)", "LoupViewController"},
        {"en", 10, 4, "Wolf (Agressive)", "LoupViewController"},
        // The creature page, not the crafting indexes' item page of the same name.
        {"fr", 4, 1, "Golem d'Argent", "Golem_ArgentViewController"},
        {"en", 5, 0, "Iron Golem", "Golem_ArgentViewController"},
    };
    for (const Case& c : cases) {
        auto guide = launchGuide(c.languages, bestiaryBundle());
        json index = tableOf(runAndDump(*guide, "press mobsAction"));
        EXPECT_EQ(index["sections"][c.section]["rows"][c.row]["text"], c.text);
        EXPECT_EQ(index["sections"][c.section]["rows"][c.row]["detail"], "");
        json page = runAndDump(*guide, "row " + std::to_string(c.section) + " " + std::to_string(c.row));
        EXPECT_EQ(page["navigation"]["stack"][2]["class"], c.controller) << c.text;
        EXPECT_EQ(page["navigation"]["stack"][2]["animated"], true);
    }
}

// Three spellings meet here: the row reads "Barre Chauve-Souris", the navigation title has a
// space, and the page's own bar has a hyphen and no prefix.
TEST(CreatureIndex, BatPageShowsItsBarTitleAsItStandsWhileItsFrenchRowIsLookedUp) {
    auto guide = launchGuide("fr", bestiaryBundle());
    json page = runAndDump(*guide, "press mobsAction; row 2 1");
    EXPECT_EQ(page["navigation"]["bar"]["title"], "Chauve Souris");
    EXPECT_EQ(page["navigation"]["bar"]["back"], "Mobs");
    EXPECT_EQ(page["top"]["subviews"][0]["items"][0], "Chauve-Souris");
}

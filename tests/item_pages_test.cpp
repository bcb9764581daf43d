/*
 * Drives the guide through its item pages in a scripted session and compares the JSON dumps with
 * fixed frames, colours, texts and counts. The first test walks the whole French crafting index
 * and carries a set of pictures and a count of notes from page to page. The second looks closely
 * at two pages to tell literal titles from looked-up notes. The third opens no screen: it holds
 * the row table against the French strings file, and its count of notes has to agree with the one
 * taken from the screens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "GuideHarness.h"
#include "items/ItemPageRow.h"
#include "platform/foundation/FileContents.h"
#include "platform/foundation/StringsFile.h"
#include "platform/views/NavigationController.h"
#include "platform/views/TableView.h"

using nlohmann::ordered_json;
using testing_support::launchGuide;
using testing_support::runAndDump;

namespace {

ordered_json frame(double x, double y, double w, double h) { return ordered_json::array({x, y, w, h}); }

// The top screen's dump for every row of the French crafting index.
std::vector<ordered_json> everyItemPage(platform::shell::Session& guide) {
    guide.run("press craftAction; wait 0");
    // The table is the last subview of the index's view. The reference is taken once and serves
    // the whole walk, because the index stays on the navigation stack beneath each opened page. If
    // another kind of view came last, the cast to a reference would throw std::bad_cast.
    auto& table = dynamic_cast<platform::TableView&>(
        *guide.navigationController()->topViewController()->view()->subviews().back());
    std::vector<ordered_json> pages;
    for (int s = 0; s < table.numberOfSections(); ++s)
        for (int r = 0; r < table.numberOfRowsInSection(s); ++r) {
            pages.push_back(runAndDump(guide, "row " + std::to_string(s) + " " + std::to_string(r)));
            // Puts the index on top again, where the next row command finds its table.
            guide.run("back; wait 0");
        }
    return pages;
}

// Every row of the item table, by stem.
const std::vector<std::pair<std::string, items::ItemPageRow>> itemRows = {
#define ITEM_PAGE_ROW(Stem, ...) {#Stem, {__VA_ARGS__}},
#include "items/ItemPages.def"
};

// Serves both as the expected text and as the key in the English strings file below, so its
// spelling has to match the item table's literal byte for byte; correcting a word here alone
// breaks the lookup.
const std::string bootsNote =
    "Les Bottes peuvent également êtres fabriqués en Lingots D'Argent, en Lingots D'Or et en Diamant en suivant le "
    "même schéma ci dessus";

}  // namespace

TEST(ItemPages, EveryPageIsTheBarThePictureAndOnFifteenANote) {
    // The pages whose picture or note lie elsewhere than the family's frames.
    const std::map<std::string, ordered_json> pictureFrames = {
        {"Golem_Argent1View", frame(0, 15.5, 320, 242)},
        {"Livre_EnchanteView", frame(0, 7, 320, 220)},
        {"SlimeballView", frame(0, 49, 320, 220)},
        {"Table_De_CraftView", frame(0, 123, 320, 182.5)},
    };
    // The golem's picture ends at 15.5 + 242 = 257.5 and its note starts 10 points lower; the
    // book's picture ends at 7 + 220 = 227, so its note, at 219, overlaps it by 8.
    const std::map<std::string, ordered_json> noteFrames = {
        {"Golem_Argent1View", frame(0, 267.5, 320, 168.5)},
        {"Livre_EnchanteView", frame(0, 219, 320, 203)},
    };
    auto guide = launchGuide("fr");
    std::set<std::string> pictures;
    int notes = 0;
    for (const ordered_json& dump : everyItemPage(*guide)) {
        const ordered_json& top = dump["top"];
        const std::string view = top["class"];
        const std::string controller = dump["navigation"]["stack"].back()["class"];
        // Cutting the four letters of "View" leaves the stem: "BottesView" gives "Bottes", hence
        // "BottesViewController".
        EXPECT_EQ(controller, view.substr(0, view.size() - 4) + "ViewController");
        EXPECT_EQ(top["frame"], frame(0, 0, 320, 480)) << view;
        // The parts are 215, 217 and 223 divided by 255, to six decimals. The comparison is exact,
        // so more digits here would fail.
        EXPECT_EQ(top["backgroundColor"], ordered_json::array({0.843137, 0.850980, 0.874510, 1})) << view;

        const ordered_json& subviews = top["subviews"];
        // An assertion rather than an expectation, since the indexing below needs at least two
        // subviews. A failure ends the whole test, not only this page.
        ASSERT_TRUE(subviews.size() == 2 || subviews.size() == 3) << view;
        EXPECT_EQ(subviews[0]["kind"], "NavigationBar") << view;
        // From -44 with height 44 the bar ends at 0, just above the view's own top edge.
        EXPECT_EQ(subviews[0]["frame"], frame(0, -44, 320, 44)) << view;
        EXPECT_EQ(subviews[0]["items"].size(), 1u) << view;

        const ordered_json& picture = subviews[1];
        EXPECT_EQ(picture["kind"], "ImageView") << view;
        EXPECT_EQ(picture["contentMode"], 1) << view;
        auto special = pictureFrames.find(view);
        EXPECT_EQ(picture["frame"], special != pictureFrames.end() ? special->second : frame(0, 97, 320, 220)) << view;
        // The insertion reports false for an image name already met, so two pages with one picture
        // fail here.
        EXPECT_TRUE(pictures.insert(picture["image"].get<std::string>()).second) << view << " shares its picture";

        if (subviews.size() == 3) {
            ++notes;
            const ordered_json& note = subviews[2];
            EXPECT_EQ(note["kind"], "TextView") << view;
            EXPECT_EQ(note["font"], ordered_json::array({"AppleGothic", 15})) << view;
            EXPECT_EQ(note["textColor"], ordered_json::array({0, 0, 0, 1})) << view;
            EXPECT_EQ(note["backgroundColor"], ordered_json::array({0, 0, 0, 0})) << view;
            EXPECT_EQ(note["textAlignment"], 1) << view;
            EXPECT_EQ(note["editable"], false) << view;
            auto noteFrame = noteFrames.find(view);
            // The usual note starts at 308, 9 points above the lower edge of the usual picture (97
            // + 220 = 317), and ends at 417.
            EXPECT_EQ(note["frame"], noteFrame != noteFrames.end() ? noteFrame->second : frame(0, 308, 320, 109))
                << view;
        }
    }
    // As no picture may repeat, 131 distinct names also mean at least 131 pages were visited.
    EXPECT_EQ(pictures.size(), 131u);
    EXPECT_EQ(notes, 15);
}

TEST(ItemPages, TitlesAreLiteralsAndTheNoteIsLookedUp) {
    // The boat page: controller title in the navigation bar, the accented bar title under it.
    auto guide = launchGuide("fr");
    // The numbers are section, then row, both counted from zero as in everyItemPage.
    auto dump = runAndDump(*guide, "press craftAction; row 1 3");
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Bateau");
    EXPECT_EQ(dump["top"]["subviews"][0]["items"][0], "Bâteau");

    // Without an entry the note shows its key; with one, the entry.
    dump = runAndDump(*guide, "back; row 1 16");
    EXPECT_EQ(dump["top"]["class"], "BottesView");
    EXPECT_EQ(dump["top"]["subviews"][2]["text"], bootsNote);

    // The table also translates "Bottes", which gives the title checks below their force: a title
    // that was looked up would read "Boots".
    auto folder = testing_support::bundleWith(
        "items", {{"en.lproj/Localizable.strings", "\"" + bootsNote +
                                                       "\" = \"Boots also come in iron, gold and diamond.\";\n"
                                                       "\"Bottes\" = \"Boots\";\n"}});
    // Assigning alone would not do: launchGuide would run, and start the second session, before
    // the old one was destroyed.
    guide.reset();  // one session at a time
    guide = launchGuide("en", folder.string());
    // The English index has the boots at row 9 of this section, the French one at row 16.
    dump = runAndDump(*guide, "press craftAction; row 1 9");
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Bottes");
    EXPECT_EQ(dump["top"]["subviews"][0]["items"][0], "Bottes");
    EXPECT_EQ(dump["top"]["subviews"][2]["text"], "Boots also come in iron, gold and diamond.");
}

TEST(ItemPages, EveryNoteStandsInTheFrenchTableAsItsOwnText) {
    const std::filesystem::path file = std::filesystem::path(CUBORA_BUNDLE_DIR) / "fr.lproj" / "Localizable.strings";
    const platform::StringsTable french =
        platform::parseStringsFile(platform::readWholeFile(file).bytes, file.string());
    int notes = 0;
    for (const auto& [stem, row] : itemRows) {
        // A row without a note is passed over; the page it describes has only the bar and the
        // picture.
        if (!row.note) continue;
        ++notes;
        EXPECT_EQ(row.note->kind, ui::Text::Kind::Localized) << stem;
        auto entry = french.find(row.note->literal);
        // Has to stop the test on failure, because the next check dereferences the entry.
        ASSERT_NE(entry, french.end()) << stem << "'s note has no entry";
        // The entry maps the text to itself, so the French page reads the same whether the note is
        // found or falls back to its key.
        EXPECT_EQ(entry->second, row.note->literal) << stem;
    }
    EXPECT_EQ(notes, 15);
}

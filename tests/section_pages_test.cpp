/*
 * Shows the pages of the three families one at a time and compares their dumps with the rows they
 * are built from. For enchantments and guides the .def tables are expanded into PageCase lists, so
 * a new row is checked without a new test, though the expected page counts must be raised by hand.
 * Texts, pictures and classes are expected from the row, while frames, fonts and colours are
 * written out here as the layout shared by the family. Separate tests use a folder of strings to
 * tell translated texts from fixed ones.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SectionsHarness.h"
#include "enchantments/EnchantmentPages.h"
#include "guides/GuidePages.h"
#include "potions/PotionPages.h"

using testing_support::launchGuide;
using testing_support::showPage;
using testing_support::StringsBundle;
using json = nlohmann::json;

namespace {

using ShowPage = std::function<json(platform::shell::Session&)>;

json frame(double x, double y, double w, double h) { return json::array({x, y, w, h}); }
std::vector<std::string> kinds(const json& screen) {
    std::vector<std::string> out;
    for (const auto& e : screen["subviews"]) out.push_back(e["kind"]);
    return out;
}

// A page of a family's table: its view class, how to show it, and its row.
template <class Row>
struct PageCase {
    // The show function is fixed to one controller class when the table is expanded, which lets a
    // plain loop go over pages of different types.
    std::string view;
    ShowPage show;
    Row row;
};
std::string str(std::string_view text) { return std::string(text); }
// Gives the literal without any lookup, so comparing it with a dump only holds where the strings
// have no other text for it.
std::string str(const ui::Text& text) { return std::string(text.literal); }

// One table line becomes one case: the stem Knockback gives "KnockbackView" and
// showPage<KnockbackViewController>, and the remaining arguments fill the row in the order of its
// fields.
const std::vector<PageCase<enchantments::EnchantmentPageRow>> enchantmentPages = {
#define ENCHANTMENT_PAGE_ROW(Stem, ...) {#Stem "View", showPage<Stem##ViewController>, {__VA_ARGS__}},
#include "enchantments/EnchantmentPages.def"
};

}  // namespace

TEST(EnchantmentPage, EveryPageHasTheFiveSubviewsInOrder) {
    auto guide = launchGuide("fr");
    for (const auto& page : enchantmentPages) {
        SCOPED_TRACE(page.view);
        json dump = page.show(*guide);
        EXPECT_EQ(dump["navigation"]["bar"]["title"], str(page.row.title));
        const json& top = dump["top"];
        EXPECT_EQ(top["class"], page.view);
        EXPECT_EQ(top["frame"], frame(0, 0, 320, 480));
        // The checks below go by position, so a wrong list of subviews has to end the test before
        // s[4] is read.
        ASSERT_EQ(kinds(top), (std::vector<std::string>{"NavigationBar", "TextView", "Label", "Label", "ImageView"}));
        const json& s = top["subviews"];
        EXPECT_EQ(s[0]["items"], json::array({str(page.row.title)}));
        EXPECT_EQ(s[1]["text"], str(page.row.description));
        EXPECT_EQ(s[1]["font"], json::array({"AppleGothic", 20}));
        // Ends at 190.5 + 155.5 = 346, below the caption's top at 335.5. The two overlap by 10.5,
        // so the order of the subviews matters here.
        EXPECT_EQ(s[1]["frame"], frame(0, 190.5, 320, 155.5));
        EXPECT_EQ(s[1]["textAlignment"], 1);
        EXPECT_FALSE(s[1]["editable"]);
        EXPECT_EQ(s[2]["text"], "Niveau d'enchantement maximum :");
        EXPECT_EQ(s[2]["font"], json::array({"AmericanTypewriter-Bold", 13}));
        EXPECT_EQ(s[2]["textAlignment"], 0);
        EXPECT_EQ(s[2]["frame"], frame(7, 335.5, 306, 73));
        // The level label, in front of the caption's right end.
        EXPECT_EQ(s[3]["text"], str(page.row.maximumLevel));
        EXPECT_EQ(s[3]["font"], json::array({"Zapfino", 30}));
        EXPECT_EQ(s[3]["textColor"], json::array({1, 0.5, 0, 1}));
        EXPECT_EQ(s[3]["textAlignment"], 0);
        EXPECT_EQ(s[3]["numberOfLines"], 1);
        // Its right edge is 253 + 60 = 313, the same as the caption's 7 + 306.
        EXPECT_EQ(s[3]["frame"], frame(253, 344, 60, 82));
        EXPECT_EQ(s[4]["image"], str(page.row.picture));
        EXPECT_EQ(s[4]["contentMode"], 1);
        // Centred, with 70 left free on both sides of 320, and ending at 187.5, just above the
        // description.
        EXPECT_EQ(s[4]["frame"], frame(70, 12, 180, 175.5));
    }
}

// Sets drop repeats, so a picture or description used for two pages would leave 20 of 21. The size
// of the table itself is pinned too, and has to be changed with it.
TEST(EnchantmentPage, EachPageHasItsOwnPictureAndDescription) {
    std::set<std::string> pictures, descriptions;
    for (const auto& page : enchantmentPages) {
        pictures.insert(str(page.row.picture));
        descriptions.insert(str(page.row.description));
    }
    EXPECT_EQ(enchantmentPages.size(), 21u);
    EXPECT_EQ(pictures.size(), 21u);
    EXPECT_EQ(descriptions.size(), 21u);
}

// The entries for "2" and "Knockback" are there to be ignored: a lookup of the level or the title
// would show "two" or "Recul".
TEST(EnchantmentPage, CaptionAndDescriptionAreLookedUpTheLevelAndTitlesAreNot) {
    StringsBundle strings({{"Niveau d'enchantement maximum :", "Maximum level:"},
                           {"Repousse la créature et les joueurs lors de la frappe : Augmente de 4 cubes par niveau",
                            "Knocks back 4 blocks a level"},
                           {"2", "two"},
                           {"Knockback", "Recul"}});
    auto guide = launchGuide("en", strings.folder());
    json dump = showPage<KnockbackViewController>(*guide);
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Knockback");
    const json& s = dump["top"]["subviews"];
    EXPECT_EQ(s[0]["items"], json::array({"Knockback"}));
    EXPECT_EQ(s[1]["text"], "Knocks back 4 blocks a level");
    EXPECT_EQ(s[2]["text"], "Maximum level:");
    EXPECT_EQ(s[3]["text"], "2");

    // Without an entry the French literal shows, line break kept.
    json efficiency = showPage<EfficiencyViewController>(*guide)["top"]["subviews"];
    // The line break is part of the key as well as of the text shown.
    EXPECT_EQ(efficiency[1]["text"],
              "Permet au Joueur de miner plus rapidement\nChaque niveau permet de miner 50% plus rapidement");
}

// The title in the navigation bar and the item in the page's own bar are separate texts with
// different spellings, and both are expected as they stand.
TEST(PotionPage, ShowsItsBarTitleAndPictureOnly) {
    auto guide = launchGuide("fr");
    json dump = showPage<Potion_Of_StrenghtViewController>(*guide);
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Potion Of Strenght");
    EXPECT_EQ(dump["top"]["class"], "Potion_Of_StrenghtView");
    const json& s = dump["top"]["subviews"];
    ASSERT_EQ(kinds(dump["top"]), (std::vector<std::string>{"NavigationBar", "ImageView"}));
    EXPECT_EQ(s[0]["items"], json::array({"Potion Of Strength"}));
    EXPECT_EQ(s[1]["image"], "75BA8315-7D68-4903-BBD6-119018241B0C.png");
    EXPECT_EQ(s[1]["frame"], frame(0, 97, 320, 220));
}

namespace {

// Built in the same way as the enchantment list, from the guides' own table.
const std::vector<PageCase<guides::GuidePageRow>> guidePages = {
#define GUIDE_PAGE_ROW(Stem, ...) {#Stem "View", showPage<Stem##ViewController>, {__VA_ARGS__}},
#include "guides/GuidePages.def"
};

// Listed from back to front. The second list holds the same six kinds with the text view moved
// from the last place to the first; the other five keep their order.
const std::vector<std::string> textInFront = {"ImageView", "NavigationBar", "View",
                                              "ImageView", "ImageView",     "TextView"};
const std::vector<std::string> textBehind = {"TextView", "ImageView", "NavigationBar",
                                             "View",     "ImageView", "ImageView"};

// nth is lowered only when the kind matches, because && stops before it otherwise: with nth 1, the
// first ImageView brings it to 0 and the second is returned. The pointer leads into the given
// screen, which must outlive it, and is null when there are too few of that kind.
const json* find(const json& screen, const std::string& kind, int nth = 0) {
    for (const auto& e : screen["subviews"])
        if (e["kind"] == kind && nth-- == 0) return &e;
    return nullptr;
}

}  // namespace

TEST(GuidePage, SameElementsOnEveryPageTheTextBehindOnlyOnTheTexturePackGuide) {
    auto guide = launchGuide("fr");
    ASSERT_EQ(guidePages.size(), 5u);
    for (const auto& page : guidePages) {
        SCOPED_TRACE(page.view);
        json dump = page.show(*guide);
        const json& top = dump["top"];
        EXPECT_EQ(top["class"], page.view);
        EXPECT_EQ(dump["navigation"]["bar"]["title"], str(page.row.title));
        EXPECT_EQ(kinds(top), page.view == "Guide_ResourcePackView" ? textBehind : textInFront);

        // The three pictures are found by their order among the image views, which is the same in
        // both lists above. The centre one comes first and so lies behind: it spans 85 to 235,
        // under the left one ending at 150 and the right one starting at 170.
        const json* centre = find(top, "ImageView", 0);
        const json* left = find(top, "ImageView", 1);
        const json* right = find(top, "ImageView", 2);
        // The checks below dereference all three.
        ASSERT_TRUE(centre && left && right);
        EXPECT_EQ((*centre)["image"], str(page.row.centrePicture));
        EXPECT_EQ((*centre)["frame"], frame(85, 2, 150, 74));
        EXPECT_EQ((*left)["image"], str(page.row.leftPicture));
        EXPECT_EQ((*left)["frame"], frame(0, -0.5, 150, 74));
        EXPECT_EQ((*right)["image"], str(page.row.rightPicture));
        EXPECT_EQ((*right)["frame"], frame(170, -0.5, 150, 74));

        const json* box = find(top, "View");
        ASSERT_TRUE(box);
        EXPECT_EQ((*box)["frame"], frame(25, 86.5, 270, 320));
        EXPECT_EQ((*box)["cornerRadius"], 10);
        EXPECT_EQ((*box)["borderWidth"], 3);
        EXPECT_EQ((*box)["borderColor"], json::array({0.6, 0.4, 0.2, 1}));
        // Fully transparent, so the text still shows through on the page where it lies behind the
        // box.
        EXPECT_EQ((*box)["backgroundColor"], json::array({0, 0, 0, 0}));

        const json* text = find(top, "TextView");
        ASSERT_TRUE(text);
        EXPECT_EQ((*text)["text"], str(page.row.text));
        EXPECT_EQ((*text)["font"], json::array({"AppleGothic", 12}));
        // Spans 27 to 293, inside the box's 25 to 295, and ends at 387, above the box's lower edge
        // at 406.5.
        EXPECT_EQ((*text)["frame"], frame(27, 90.5, 266, 296.5));
        EXPECT_FALSE((*text)["editable"]);
    }
}

// The enchanting guide has one text for the navigation title and another for its own bar, and only
// the second has a translation that may appear. The chat guide uses "Guide Chat" for both and must
// show it unchanged in both places.
TEST(GuidePage, OnlyTheEnchantingGuidesBarTitleAndTheTextsAreLookedUp) {
    StringsBundle strings({{"Guide d'enchantement", "Enchanting guide"},
                           {"Guide Enchantement", "not shown"},
                           {"Guide Chat", "not shown"},
                           {"Dans ce guide, nous allons voir les meilleurs maps cubora PVP pour le multijoueur :\n\n★ "
                            "The Walls 2\n\n★ Rush\n\n★ Cake-Pitalism\n\n★ Nails\n\n★ Vampire Survival\n\n★ The "
                            "Survival Games 2\n\n★ Gladiator Arena",
                            "Best maps"}});
    auto guide = launchGuide("en", strings.folder());

    json enchanting = showPage<Guide_EnchantementViewController>(*guide);
    EXPECT_EQ(enchanting["navigation"]["bar"]["title"], "Guide Enchantement");
    EXPECT_EQ((*find(enchanting["top"], "NavigationBar"))["items"], json::array({"Enchanting guide"}));

    json cat = showPage<Guide_ChatViewController>(*guide);
    EXPECT_EQ(cat["navigation"]["bar"]["title"], "Guide Chat");
    EXPECT_EQ((*find(cat["top"], "NavigationBar"))["items"], json::array({"Guide Chat"}));

    json maps = showPage<Guide_Map_PVPViewController>(*guide);
    // The whole French text is the key, so a change to a single star or blank line in the table
    // would miss the entry and show the French again.
    EXPECT_EQ((*find(maps["top"], "TextView"))["text"], "Best maps");
}

/*
 * Builds creature pages straight from the fixture's factories, without navigating to them, and
 * compares their dumped view trees with expected values. A French session is launched before each
 * test and stays alive while the pages are made. Some tests sweep the whole page table for rules
 * that hold across it, while others pin chosen pages down to subview order, frames, fonts and
 * spellings. Subviews are addressed by index, so their order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BestiaryFixture.h"
#include "platform/shell/Dump.h"

namespace {

using json = nlohmann::ordered_json;
using testing_support::bestiaryBundle;
using testing_support::creaturePages;
using Page = testing_support::CreaturePage;

// Finds the page by its exact stem, makes a new controller and dumps its view. The controller's
// title is not part of the view, so it is added to the dump under "title", with an empty string
// when none is set. The result is a JSON value that stays valid after the controller is destroyed.
// An unknown stem records a failure and yields null, so the caller still runs on.
json openPage(const std::string& stem) {
    for (const Page& page : creaturePages()) {
        if (page.stem != stem) continue;
        auto controller = page.make();
        json screen = platform::shell::dumpScreen(*controller->view());
        screen["title"] = controller->title().value_or("");
        return screen;
    }
    ADD_FAILURE() << "no page " << stem;
    return {};
}

// What a subview shows: the bar's title, the picture's name or the text.
std::string content(const json& element) {
    // Each return converts a JSON value to std::string, which throws if the field does not hold a
    // string. Labels and text views share the last return.
    if (element["kind"] == "NavigationBar") return element["items"][0];
    if (element["kind"] == "ImageView") return element["image"];
    return element["text"];
}

// Gives each test its own French session. The test bodies do not use guide_ directly; holding it
// as a member keeps the session alive until the test object is destroyed.
class CreaturePages : public ::testing::Test {
protected:
    void SetUp() override { guide_ = testing_support::launchGuide("fr", bestiaryBundle()); }
    std::unique_ptr<platform::shell::Session> guide_;
};

}  // namespace

// The stem is the shared root of both class names: "Blaze" must give "BlazeViewController" and
// "BlazeView". Collecting stems in a set means a repeated one counts once, so 28 is the number of
// distinct stems.
TEST_F(CreaturePages, TableHoldsTwentyEightPairsOfEachClassName) {
    std::set<std::string> stems;
    for (const Page& page : creaturePages()) {
        auto controller = page.make();
        EXPECT_EQ(controller->className(), page.stem + "ViewController");
        EXPECT_EQ(controller->view()->className(), page.stem + "View");
        stems.insert(page.stem);
    }
    EXPECT_EQ(stems.size(), 28u);
}

TEST_F(CreaturePages, EachLayoutBuildsItsSubviewsInOrderAtTheirFrames) {
    struct Sub {
        const char* kind;
        std::string content;
        std::vector<double> frame;
    };
    struct Case {
        const char* stem;
        std::vector<Sub> subviews;
    };
    // Frames are x, y, width, height. The bar's -44 plus its height of 44 ends at 0, directly
    // above the view's origin. The creature picture ends at 225, the text starts 2.5 below it and
    // runs to 227.5 + 208.5 = 436.
    const std::vector<double> bar{0, -44, 320, 44}, creature{0, 0, 150, 225}, text{0, 227.5, 320, 208.5};
    // Each case stands for a different arrangement. The bat has no drop, so its picture is
    // centred: 85 + 150 + 85 = 320. "Calamar" and "Cube_De_Magma" share their frames but not their
    // order, as the drop's picture comes last in one and before the text in the other. The "%@" in
    // the spider's caption must appear as plain characters, not be filled in as a format.
    const Case cases[] = {
        {"Chauve_Souris",
         {{"NavigationBar", "Chauve-Souris", bar},
          {"ImageView", "36E5A962-F9B2-475D-82A3-30E8A3D80308.png", {85, 8.5, 150, 225}},
          {"TextView", "", text}}},
        {"Calamar",
         {{"NavigationBar", "Barre Calamar", bar},
          {"ImageView", "F1DBE261-019D-4CDB-BCC9-1F1963DE25E3.png", creature},
          {"TextView", "", text},
          {"Label", "Sac d'Encre", {147, 148, 144, 50}},
          {"ImageView", "5DBF3215-1679-44F7-A097-2D65AA8937AF.png", {181, 71, 77, 72}}}},
        {"Cube_De_Magma",
         {{"NavigationBar", "Barre Cube de Magma", bar},
          {"ImageView", "37DFC1C7-17AE-473A-9603-4C205BE3BD7D.png", creature},
          {"ImageView", "397C1B7D-B4A8-422F-91A0-3E099A7ECF04.png", {181, 71, 77, 72}},
          {"TextView", "", text},
          {"Label", "Crème de Magma", {147, 148, 144, 50}}}},
        {"Blaze",  // its caption alone departs from the layout
         {{"NavigationBar", "Barre Blaze", bar},
          {"ImageView", "DC949CF9-19D3-4D28-8B39-E47DA9D46FDD.png", creature},
          {"ImageView", "CC80AB0E-15AB-4DAB-BBDA-EF125BB87E4A.png", {181, 71, 77, 72}},
          {"TextView", "", text},
          {"Label", "Blaze Rod", {147, 148, 144, 49.5}}}},
        {"Araignee",
         {{"NavigationBar", "Barre Araignée", bar},
          {"ImageView", "CC6FE998-746B-4467-920D-E3BE256E10D4.png", creature},
          {"ImageView", "CB8B323C-F388-4232-8D4B-401B5F72DE1A.png", {181, 123, 77, 72}},
          {"TextView", "", text},
          {"Label", "Fil 100% %@", {148, 188.5, 144, 49.5}},
          {"ImageView", "BBEEBCCF-21FE-4F7A-856C-C2E38DD679D0.png", {181, 11, 77, 72}},
          {"Label", "Œil D'Araignée", {147.5, 77.5, 144, 49.5}}}},
        {"Vache",
         {{"NavigationBar", "Barre Vache", bar},
          {"ImageView", "B8EAED8C-91C9-4781-B782-132FBA2CCE51.png", creature},
          {"ImageView", "6CBBAE03-A044-467E-AF94-077000E3119E.png", {237.5, 116.5, 77, 72}},
          {"TextView", "", text},
          {"Label", "Lait + Steak", {160, 189, 144, 49.5}},
          {"ImageView", "6559BC34-4ACE-400A-86C4-27463A92A74B.png", {197.5, 2.5, 77, 72}},
          {"Label", "Cuir", {158, 71, 144, 49.5}},
          {"ImageView", "19012601-530B-4ABB-97B7-514D1F88EB07.png", {154.5, 116, 77, 72}}}},
        {"Araignee_montee",
         {{"NavigationBar", "Barre Araignée montée", bar},
          {"ImageView", "42AD5E21-5EDF-4438-ABAE-99B2D96D69D6.png", creature},
          {"ImageView", "55FFD734-E552-4DDA-9122-013CF7CDDB38.png", {228.5, 5, 77, 72}},
          {"TextView", "", text},
          {"Label", "Flèches + Os", {148, 188.5, 144, 49.5}},
          {"ImageView", "B2A58AD6-AF1A-4D02-81DF-05371E6168D9.png", {140, 5, 77, 72}},
          {"Label", "Œil D'Araignée + Fil", {121, 77, 199, 49.5}},
          {"ImageView", "49789DE2-6CBC-492F-9F1C-5B80B9FD5940.png", {143.5, 123, 77, 72}},
          {"ImageView", "CB784923-80C5-47E2-9F4C-7F9003F60394.png", {228.5, 122.5, 77, 72}}}},
    };
    for (const Case& c : cases) {
        json page = openPage(c.stem);
        const json& subviews = page["subviews"];
        // Asserted first because the loop indexes a const array by the expected count. An extra
        // subview fails here too, which the loop alone would miss.
        ASSERT_EQ(subviews.size(), c.subviews.size()) << c.stem;
        for (size_t i = 0; i < c.subviews.size(); ++i) {
            const Sub& want = c.subviews[i];
            EXPECT_EQ(subviews[i]["kind"], want.kind) << c.stem << " " << i;
            // JSON numbers compare by value across integer and floating types, so a frame dumped
            // with 320 equals one built from 320.0.
            EXPECT_EQ(subviews[i]["frame"], json(want.frame)) << c.stem << " " << i;
            // The empty content given for text views is a placeholder, so their text is not
            // compared here. Wrapping the literal in std::string compares characters rather than
            // pointers.
            if (want.kind != std::string("TextView")) {
                EXPECT_EQ(content(subviews[i]), want.content) << c.stem << " " << i;
            }
        }
    }
}

TEST_F(CreaturePages, CaptionAndDescriptionRecipes) {
    json page = openPage("Zombie");
    EXPECT_EQ(page["frame"], json::parse("[0,0,320,480]"));
    EXPECT_EQ(page["title"], "Zombie");
    // The zombie page is ordered bar, picture, description, caption. The kind assertions guard
    // these fixed positions, so a reordered page fails there before its fonts and colours are
    // compared with the wrong recipe.
    const json& description = page["subviews"][2];
    ASSERT_EQ(description["kind"], "TextView");
    // No entry for the key: the key shows, "%" and all.
    EXPECT_EQ(description["text"],
              "Les Zombies sont des mobs agressifs qui apparaissent la nuit ou dans des endroits sombres. Ils "
              "peuvent casser les portes en bois. Ils brulent a la vue du soleil. Ils lâchent entre 0-2 morceaux "
              "de Rotten Flesh. Quand un joueur mange de la Rotten Flesh, il y a 80% de chances d'être "
              "empoisonné. Les zombies sont facile à tuer");
    EXPECT_EQ(description["font"], json::parse(R"(["AmericanTypewriter-Bold", 15])"));
    EXPECT_EQ(description["textColor"], json::parse("[0,0,0,1]"));
    EXPECT_EQ(description["backgroundColor"], json::parse("[0,0,0,0]"));
    EXPECT_EQ(description["textAlignment"], 1);
    EXPECT_EQ(description["editable"], false);

    const json& caption = page["subviews"][3];
    ASSERT_EQ(caption["kind"], "Label");
    EXPECT_EQ(caption["text"], "Rotten Flesh");
    EXPECT_EQ(caption["font"], json::parse(R"(["Zapfino", 12])"));
    EXPECT_EQ(caption["textColor"], json::parse("[0,0,0,1]"));
    EXPECT_EQ(caption["backgroundColor"], json::parse("[0,0,0,0]"));
    EXPECT_EQ(caption["textAlignment"], 1);
    EXPECT_EQ(caption["lineBreakMode"], 4);
    EXPECT_EQ(caption["numberOfLines"], 1);

    const json& picture = page["subviews"][1];
    EXPECT_EQ(picture["contentMode"], 1);
    EXPECT_EQ(picture["loaded"], false);  // the fixture has no artwork; the page stands whole
}

// The sweep covers the whole table, so a page that starts or stops looking up its bar title fails
// until the set of four is changed with it. "Loup" must show its barTitle unchanged, while "Blaze"
// must show "Barre Blaze".
TEST_F(CreaturePages, FourBarTitlesStandAsTheyAreTheOthersAreLookedUp) {
    const std::set<std::string> literal = {"Chauve_Souris", "Ender_Dragon", "Enderman", "Loup"};
    for (const Page& page : creaturePages()) {
        json screen = openPage(page.stem);
        std::string expected = literal.count(page.stem) ? page.barTitle : "Barre " + page.barTitle;
        EXPECT_EQ(content(screen["subviews"][0]), expected) << page.stem;
    }
}

// Stem, controller title and bar title are separate strings, and none can be derived from another
// by a single rule. "Araignee_montee" loses its underscore in the title but gains accents only in
// the bar, "Golem_Argent" gains a "D'" there, and "Sorciere" has no accent in any of the three.
TEST_F(CreaturePages, TitlesKeepTheirOwnSpellings) {
    struct Case {
        const char* stem;
        const char* title;
        const char* bar;
    };
    const Case cases[] = {
        {"Chauve_Souris", "Chauve Souris", "Chauve-Souris"},
        {"Araignee_montee", "Araignee montee", "Barre Araignée montée"},
        {"Golem_Argent", "Golem Argent", "Barre Golem D'Argent"},
        {"Cube_De_Magma", "Cube De Magma", "Barre Cube de Magma"},
        {"Sorciere", "Sorciere", "Barre Sorciere"},
    };
    for (const Case& c : cases) {
        json page = openPage(c.stem);
        EXPECT_EQ(page["title"], c.title);
        EXPECT_EQ(content(page["subviews"][0]), c.bar);
    }
}

/*
 * Drives the two menus and the screens behind them through script commands and raw taps, and reads
 * the result from JSON dumps or from the navigation controller itself. The log and the sound count
 * serve as witnesses: they tell which action ran, and that it ran once. Most cases launch their
 * own guide, because both counts add up over a guide's life. The last tests leave the screens
 * aside and check how the singleton is made across threads and what its destruction logs.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "GuideHarness.h"
#include "TestRun.h"
#include "app/MySingletonClass.h"
#include "platform/foundation/Log.h"
#include "platform/views/NavigationController.h"

using testing_support::launchGuide;
using testing_support::runAndDump;

namespace {

std::vector<std::string> kinds(const nlohmann::ordered_json& view) {
    std::vector<std::string> list;
    for (const auto& e : view["subviews"]) list.push_back(e["kind"]);
    return list;
}

}  // namespace

TEST(Menu, FourteenSubviewsBackgroundFirstCaptionsInFront) {
    auto guide = launchGuide("fr");
    auto top = guide->dump()["top"];
    auto list = kinds(top);
    // The positions used below depend on this count: background, bar, buttons at 2 to 7, captions
    // at 8 to 13.
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[0], "ImageView");
    // The menu's view starts 44 below the top of the window, so -44 brings the background up to
    // the window's upper edge.
    EXPECT_EQ(top["subviews"][0]["frame"], nlohmann::ordered_json::parse("[0,-44,320,480]"));
    EXPECT_EQ(list[1], "NavigationBar");
    EXPECT_EQ(top["subviews"][1]["frame"], nlohmann::ordered_json::parse("[0,-44,320,44]"));
    const char* actions[] = {"mobsAction",    "craftAction",  "enchantementAction",
                             "potionsAction", "guidesAction", "informationsAction"};
    for (int i = 0; i < 6; ++i) {
        // The first action, mobsAction, belongs to subview 2, right after the background and the
        // bar.
        const auto& button = top["subviews"][2 + i];
        EXPECT_EQ(button["kind"], "Button");
        EXPECT_EQ(button["action"], actions[i]);
        EXPECT_EQ(button["title"], "");
        EXPECT_EQ(button["buttonType"], 1);
    }
    for (int i = 8; i < 14; ++i) {
        const auto& label = top["subviews"][i];
        EXPECT_EQ(label["kind"], "Label");
        EXPECT_EQ(label["font"], nlohmann::ordered_json::parse(R"(["Zapfino", 12])"));
        EXPECT_EQ(label["textAlignment"], 1);
        EXPECT_EQ(label["lineBreakMode"], 4);
        EXPECT_EQ(label["numberOfLines"], 1);
    }
    EXPECT_EQ(top["subviews"][13]["frame"][3], 30.5);
}

// The match is on the whole code, in its own case: "FR" and "fr-FR" get the line for other
// languages, as does an unset or empty list.
TEST(Menu, CraftAndMobsChooseTheirLineByTheExactLanguageCode) {
    struct Case {
        const char* languages;
        const char* line;
    };
    const Case cases[] = {
        {"fr", "Je passe la vue fr"},
        {"en", "Je passe la vue en"},
        {"de", "Autre langue mais je passe par défaut la vue en"},
        {"FR", "Autre langue mais je passe par défaut la vue en"},
        {"fr-FR", "Autre langue mais je passe par défaut la vue en"},
        {"none", "Autre langue mais je passe par défaut la vue en"},
        {"", "Autre langue mais je passe par défaut la vue en"},
    };
    for (const auto& c : cases) {
        for (const char* action : {"craftAction", "mobsAction"}) {
            // Launched again for each action, so that the last log line and the single sound can
            // only come from this press.
            auto guide = launchGuide(c.languages);
            auto dump = runAndDump(*guide, std::string("press ") + action);
            EXPECT_EQ(dump["log"].back(), c.line) << c.languages << " " << action;
            EXPECT_EQ(dump["sounds"], 1) << c.languages << " " << action;
        }
    }
}

TEST(Menu, EveryActionPlaysTheClickOnce) {
    for (const char* commands : {"press enchantementAction", "press potionsAction", "press guidesAction",
                                 "press informationsAction", "bar right", "bar right; press decoAction"}) {
        auto guide = launchGuide("de");
        auto dump = runAndDump(*guide, commands);
        // A script with a semicolon holds two actions and so two clicks: "bar right; press
        // decoAction" expects 2.
        int expected = std::string(commands).find(';') == std::string::npos ? 1 : 2;
        EXPECT_EQ(dump["sounds"], expected) << commands;
        // The four lines are those written by the launch.
        EXPECT_EQ(dump["log"].size(), 4u) << commands;  // these actions log nothing
    }
}

// The point 110.8 lies in both, past the caption's top at 110 and before the button's end at
// 111.5. The caption is in front, so the button is reached only if the caption lets taps through.
TEST(Menu, TapOnACaptionOverAButtonReachesTheButton) {
    auto guide = launchGuide("fr");
    // The Mobs caption starts at y = 110 and the Mobs button ends at 111.5; the view lies at y = 44.
    guide->tap(80, 44 + 110.8);
    auto dump = runAndDump(*guide, "wait 0");
    EXPECT_EQ(dump["log"].back(), "Je passe la vue fr");
    EXPECT_EQ(dump["sounds"], 1);
}

TEST(SecondMenu, SuivantOpensItAndDecorationOpensComingSoon) {
    auto guide = launchGuide("fr");
    auto second = runAndDump(*guide, "bar right");
    // The lines below read stack entry 1, which exists only if the screen was pushed.
    ASSERT_EQ(second["navigation"]["stack"].size(), 2u);
    EXPECT_EQ(second["navigation"]["stack"][1]["class"], "MenunextViewController");
    EXPECT_EQ(second["navigation"]["stack"][1]["animated"], true);
    // The first menu and the second have the same title, so the title and the back button both
    // read "Menu".
    EXPECT_EQ(second["navigation"]["bar"]["title"], "Menu");
    EXPECT_EQ(second["navigation"]["bar"]["back"], "Menu");
    EXPECT_TRUE(second["navigation"]["bar"]["right"].is_null());
    EXPECT_EQ(kinds(second["top"]), (std::vector<std::string>{"ImageView", "NavigationBar", "Button", "Label"}));
    EXPECT_EQ(second["top"]["subviews"][2]["backgroundImage"], "deco.png");
    EXPECT_EQ(second["top"]["subviews"][3]["text"], "Décoration");

    auto soon = runAndDump(*guide, "press decoAction");
    EXPECT_EQ(soon["navigation"]["stack"][2]["class"], "BientotViewController");
    EXPECT_EQ(soon["top"]["class"], "BientotView");
    EXPECT_EQ(kinds(soon["top"]), (std::vector<std::string>{"ImageView", "NavigationBar"}));
    EXPECT_EQ(soon["top"]["subviews"][0]["image"], "coming_soon.png");
}

TEST(Navigation, BackDestroysThePoppedScreen) {
    auto guide = launchGuide("fr");
    guide->run("bar right; press decoAction; back; back");
    // Popped screens leave once their slide ends, at the next command.
    guide->run("wait 0");
    auto* nav = guide->navigationController();
    ASSERT_NE(nav, nullptr);
    // Leaving the stack is not enough: the popped screens' views must be gone from the content
    // view too, or they would pile up behind the menu.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(nav->contentView().subviews().size(), 1u);
    EXPECT_EQ(nav->contentView().subviews()[0]->className(), "MenuView");
    auto dump = guide->dump();
    EXPECT_EQ(dump["top"]["class"], "MenuView");
    EXPECT_EQ(dump["navigation"]["bar"]["right"], "Suivant");
}

TEST(Navigation, ComingSoonPageTakesNoTapOfItsOwn) {
    auto guide = launchGuide("fr");
    guide->run("bar right; press decoAction; wait 0");
    // Near the top, in the middle and near the bottom of the screen.
    for (double y : {60.0, 200.0, 470.0}) guide->tap(160, y);
    auto dump = runAndDump(*guide, "wait 0");
    EXPECT_EQ(dump["navigation"]["stack"].size(), 3u);
    // Both clicks come from the way here, "bar right" and "press decoAction"; a tap that reached a
    // button would add to them.
    EXPECT_EQ(dump["sounds"], 2);
}

TEST(Singleton, OneInstanceAcrossThreads) {
    // The counter covers the whole process, and an earlier test may already have made the
    // instance. The difference is therefore 0 or 1, and only more than 1 is wrong.
    int before = MySingletonClass::instancesMade();
    // Sized before the threads start, so each writes to its own element and the vector never moves
    // under them.
    std::vector<MySingletonClass*> seen(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = MySingletonClass::sharedSingleton(); });
    // The results may be read only after all threads have ended.
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_LE(MySingletonClass::instancesMade() - before, 1);
    EXPECT_EQ(MySingletonClass::sharedSingleton(), seen[0]);
    EXPECT_EQ(*seen[0]->var1s(), "");
    EXPECT_EQ(*seen[0]->var8s(), "");
    EXPECT_EQ(seen[0]->var9s(), nullptr);
    EXPECT_EQ(seen[0]->var11s(), nullptr);
}

TEST(Singleton, DestroyingAnInstanceLogsOnce) {
    // Must be live before the instance goes, since the message is then read back from this run's
    // log.
    testing_support::TestRun run;
    { MySingletonClass instance; }
    // Exactly one line also means that construction logs nothing.
    ASSERT_EQ(platform::loggedMessages().size(), 1u);
    EXPECT_EQ(platform::loggedMessages()[0], "Deallocating singleton...");
}

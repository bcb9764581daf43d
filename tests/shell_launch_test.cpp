/*
 * Checks what a launch leaves behind before any command is given: the log lines, the window with
 * the menu as its only screen, and the language code kept in var1.
 */
#include <gtest/gtest.h>

#include "GuideHarness.h"
#include "app/Language.h"

using testing_support::launchGuide;
using testing_support::runAndDump;

TEST(Launch, WritesFourLogLinesInOrder) {
    auto guide = launchGuide("fr");
    auto log = guide->dump()["log"];
    ASSERT_EQ(log.size(), 4u);
    // rfind with position 0 tests for a prefix; what follows it is left open.
    EXPECT_EQ(log[0].get<std::string>().rfind("Current Locale: ", 0), 0u);
    EXPECT_EQ(log[1], "Current language: fr");
    EXPECT_EQ(log[2].get<std::string>().rfind("Welcome Text: ", 0), 0u);
    EXPECT_EQ(log[3], guide->dump()["navigation"]["bar"]["right"]);
}

TEST(Launch, BuildsTheWindowAndTheMenuStack) {
    auto guide = launchGuide("fr");
    auto dump = guide->dump();
    EXPECT_EQ(dump["window"]["subviews"], 1);
    EXPECT_TRUE(dump["window"]["rootViewController"].is_null());
    ASSERT_EQ(dump["navigation"]["stack"].size(), 1u);
    EXPECT_EQ(dump["navigation"]["stack"][0]["class"], "MenuViewController");
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Menu");
    EXPECT_TRUE(dump["navigation"]["bar"]["back"].is_null());
    EXPECT_EQ(dump["top"]["class"], "MenuView");
}

// The code is neither shortened nor changed in case, and an empty list counts as no language at
// all.
TEST(Launch, LanguageCodeIsTheFirstPreferredLanguageAsGiven) {
    struct Case {
        std::optional<std::string> languages;
        std::optional<std::string> code;
        std::string logged;
    };
    const Case cases[] = {
        {"fr,en", "fr", "Current language: fr"},        {"FR", "FR", "Current language: FR"},
        {"fr-FR", "fr-FR", "Current language: fr-FR"},  {"none", std::nullopt, "Current language: (null)"},
        {"", std::nullopt, "Current language: (null)"},
    };
    for (const auto& c : cases) {
        auto guide = launchGuide(c.languages);
        // The cases share var1, so each launch must write it anew: "none" comes after "fr-FR" and
        // would otherwise still find that code.
        EXPECT_EQ(var1, c.code) << c.logged;
        EXPECT_EQ(guide->dump()["log"][1], c.logged);
    }
}

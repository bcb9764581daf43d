#include <gtest/gtest.h>

#include "GuideHarness.h"
#include "ProgramRun.h"

using testing_support::launchGuide;
using testing_support::runGuideProgram;

TEST(Script, CommandsThatCannotBeCarriedOutStopTheRunNamingTheCommand) {
    const char* bad[] = {"jump",     "tap 10",  "tap x 10",  "tap 10 900", "press noSuchAction",  "back",
                         "bar left", "wait -5", "wait soon", "dump",       "bar right; bar right"};
    for (const char* commands : bad) {
        auto guide = launchGuide("fr");
        try {
            guide->run(commands);
            ADD_FAILURE() << "accepted: " << commands;
        } catch (const platform::shell::ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("line 1: "), std::string::npos) << error.what();
        }
    }
}

TEST(Script, SplitsAtSemicolonsAndNewLines) {
    auto guide = launchGuide("fr");
    guide->run("bar right ;\n\n# a comment\npress decoAction;;wait 10");
    EXPECT_EQ(guide->dump()["navigation"]["stack"].size(), 3u);
}

TEST(Program, DumpsTheMenuAndFailsOnABadCommand) {
    auto ok = runGuideProgram({"--languages", "fr", "--do", "dump -"});
    EXPECT_EQ(ok.status, 0);
    auto dump = nlohmann::ordered_json::parse(ok.out);
    EXPECT_EQ(dump["navigation"]["stack"][0]["class"], "MenuViewController");
    EXPECT_EQ(dump["top"]["subviews"].size(), 14u);

    EXPECT_EQ(runGuideProgram({"--languages", "fr", "--do", "dump -; fly"}).status, 2);
    EXPECT_NE(runGuideProgram({"--scale", "9"}).status, 0);
}

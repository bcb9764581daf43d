#include <gtest/gtest.h>

#include "GuideHarness.h"
#include "ProgramRun.h"
#include "platform/foundation/Image.h"
#include "platform/services/TweetComposeViewController.h"
#include "platform/shell/Script.h"
#include "platform/views/AlertView.h"
#include "platform/views/NavigationController.h"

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

// Commands act only on what a finger could reach: nothing under an alert or a presented sheet.
TEST(Script, CommandsAimedUnderAnAlertOrASheetStopTheRun) {
    const struct {
        const char* screen;
        const char* command;
        bool underSheetToo = true;
    } cases[] = {
        {"", "press craftAction"},
        {"", "bar right"},
        {"press informationsAction", "press mise_A_JourAction"},
        {"press craftAction", "back"},
        {"press craftAction", "row 0 0"},
        {"press craftAction", "index 3"},
        // The front scroll view of a sheet is its own text.
        {"press craftAction", "scroll 100", false},
    };
    for (bool alert : {true, false}) {
        for (const auto& c : cases) {
            if (!alert && !c.underSheetToo) continue;
            SCOPED_TRACE(std::string(c.command) + (alert ? " under an alert" : " under a sheet"));
            auto guide = launchGuide("fr");
            guide->run(c.screen);
            guide->run("wait 0");
            auto& nav = *guide->navigationController();
            if (alert)
                platform::AlertView::show(std::make_unique<platform::AlertView>("Erreur", "", nullptr, "Annuler",
                                                                                std::vector<std::string>{}));
            else
                nav.topViewController()->presentModalViewController(
                    std::make_unique<platform::TweetComposeViewController>(), false);
            const auto before = guide->dump();
            try {
                guide->run(c.command);
                ADD_FAILURE() << "accepted";
            } catch (const platform::shell::ScriptError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(c.command), std::string::npos) << message;
                EXPECT_NE(message.find(alert ? "under an alert" : "under a presented sheet"), std::string::npos)
                    << message;
            }
            const auto after = guide->dump();
            EXPECT_EQ(after["navigation"], before["navigation"]);
            EXPECT_EQ(after["top"], before["top"]);
            // What lies in front still answers.
            guide->run(alert ? "alert" : "press send");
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

// The ends of --scale's range are scales of the shot.
TEST(Program, ShotsTakeTheEndsOfTheScaleRange) {
    const struct {
        const char* scale;
        int width, height;
    } rows[] = {{"0.5", 160, 240}, {"4", 1280, 1920}};
    const testing_support::TemporaryFolder folder("scales");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scale);
        const std::string shot = (folder.path() / "shot.png").string();
        const auto run = runGuideProgram({"--scale", row.scale, "--do", "shot " + shot});
        EXPECT_EQ(run.status, 0) << run.err;
        int width = 0, height = 0;
        ASSERT_TRUE(platform::readPngSize(shot, width, height));
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
    }
}

// The help lists the commands from the table the script runs by: each in one line, usage then
// what it does, and every name in it is one the script knows.
TEST(Program, HelpListsEveryCommandOfTheScript) {
    const auto help = runGuideProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    const auto commands = platform::shell::scriptCommands();
    ASSERT_FALSE(commands.empty());
    for (const auto& command : commands) {
        SCOPED_TRACE(std::string(command.usage));
        const std::string line = "\n  " + std::string(command.usage) + " ";
        const auto at = help.out.find(line);
        ASSERT_NE(at, std::string::npos) << help.out;
        const auto end = help.out.find('\n', at + 1);
        EXPECT_NE(help.out.substr(at, end - at).find(command.summary), std::string::npos);
        EXPECT_EQ(command.usage.substr(0, command.name.size()), command.name);
        auto guide = launchGuide("fr");
        try {
            guide->run(std::string(command.name));
        } catch (const platform::shell::ScriptError& error) {
            EXPECT_EQ(std::string(error.what()).find("unknown command"), std::string::npos) << error.what();
        }
    }
    EXPECT_NE(help.out.find("\"dump -\" shows each button's action name"), std::string::npos);
}

/*
 * Drives the guide through its script commands and checks how each run ends. The Script tests
 * launch the guide, hand command text to run() and read the result back with dump(); a command
 * that cannot be carried out has to surface as a ScriptError. The Program tests start the program
 * with arguments and judge it by its exit status, its output and the image it writes. Each case
 * launches a guide of its own, so a command that got half way cannot disturb the next.
 */
#include <gtest/gtest.h>

#include <sstream>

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
            // ADD_FAILURE records the failure and goes on, so one run names every command that was
            // wrongly accepted.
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
        // Rows that give two values keep true. False leaves the row out of the sheet round, as for
        // "scroll 100", which a sheet can carry out on its own text.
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
    // Seven rows run under an alert and six under a sheet, thirteen launches in all.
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
            // Taken once the alert or sheet is up, so a difference from the later dump can come
            // only from the refused command.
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
            // The exception alone does not show that nothing happened: a command that pushed a
            // screen and then threw would be caught here.
            EXPECT_EQ(after["navigation"], before["navigation"]);
            EXPECT_EQ(after["top"], before["top"]);
            // What lies in front still answers.
            guide->run(alert ? "alert" : "press send");
        }
    }
}

TEST(Script, SplitsAtSemicolonsAndNewLines) {
    auto guide = launchGuide("fr");
    // Between the separators stand "bar right " with a trailing space, two empty pieces, a comment
    // line, the press and the wait. The blank ones and the comment must be skipped without error,
    // and the two commands that push a screen bring the stack from the menu to 3.
    guide->run("bar right ;\n\n# a comment\npress decoAction;;wait 10");
    EXPECT_EQ(guide->dump()["navigation"]["stack"].size(), 3u);
}

TEST(Program, DumpsTheMenuAndFailsOnABadCommand) {
    auto ok = runGuideProgram({"--languages", "fr", "--do", "dump -"});
    EXPECT_EQ(ok.status, 0);
    // parse() throws on anything before or after the JSON, so the output must hold the dump and
    // nothing else.
    auto dump = nlohmann::ordered_json::parse(ok.out);
    EXPECT_EQ(dump["navigation"]["stack"][0]["class"], "MenuViewController");
    EXPECT_EQ(dump["top"]["subviews"].size(), 14u);

    // The good dump before "fly" does not rescue the run: one failed command sets the status.
    EXPECT_EQ(runGuideProgram({"--languages", "fr", "--do", "dump -; fly"}).status, 2);
    EXPECT_NE(runGuideProgram({"--scale", "9"}).status, 0);
}

// The ends of --scale's range are scales of the shot.
TEST(Program, ShotsTakeTheEndsOfTheScaleRange) {
    // The sizes are the 320 by 480 screen times the scale: 320 * 0.5 = 160 and 480 * 4 = 1920.
    const struct {
        const char* scale;
        int width, height;
    } rows[] = {{"0.5", 160, 240}, {"4", 1280, 1920}};
    const testing_support::TemporaryFolder folder("scales");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scale);
        // Both rows write to the same path, so the second shot has to replace the first; a file
        // left from 0.5 would fail the size check of 4.
        const std::string shot = (folder.path() / "shot.png").string();
        const auto run = runGuideProgram({"--scale", row.scale, "--do", "shot " + shot});
        EXPECT_EQ(run.status, 0) << run.err;
        int width = 0, height = 0;
        ASSERT_TRUE(platform::readPngSize(shot, width, height));
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
    }
}

namespace {

// The lines of the help after the heading, up to the first that is not indented.
std::vector<std::string> indentedLinesAfter(const std::string& help, const std::string& heading) {
    std::vector<std::string> lines;
    const auto start = help.find(heading);
    // A missing heading gives an empty list, which then fails the caller's comparison.
    if (start == std::string::npos) return lines;
    std::istringstream in(help.substr(start + heading.size()));
    // A blank line ends the list too, as it lacks the two leading spaces.
    for (std::string line; std::getline(in, line) && line.starts_with("  ");) lines.push_back(line);
    return lines;
}

}  // namespace

// The help lists every option and every command of the script, each in one line, its usage then
// what it does, and nothing more; each command it names is one the script knows.
TEST(Program, HelpListsEveryOptionAndCommand) {
    const std::vector<std::string> options = {"--help",  "--headless",      "--languages", "--bundle",
                                              "--scale", "--can-send-mail", "--script",    "--do"};
    const std::vector<std::string> commands = {
        "tap X Y",    "press ACTION",           "bar right",         "back",  "row S R", "index N",
        "scroll DY",  "mail RESULT [ERROR...]", "tweet send|cancel", "alert", "wait MS", "shot FILE",
        "dump FILE|-"};
    const auto help = runGuideProgram({"--help"});
    EXPECT_EQ(help.status, 0);

    // An option's line starts with its names ("-h,--help"); a long description goes on the next
    // line, indented further.
    std::vector<std::string> listedOptions;
    for (const std::string& line : indentedLinesAfter(help.out, "\nOptions:\n")) {
        if (!line.starts_with("  -")) continue;
        // For "  -h,--help  ..." the next space is at 11, so 9 characters from 2 give "-h,--help",
        // and the part after the last comma is "--help". Without a comma rfind gives npos, and
        // npos + 1 is 0, which keeps the whole name.
        const std::string names = line.substr(2, line.find(' ', 2) - 2);
        listedOptions.push_back(names.substr(names.rfind(',') + 1));
    }
    EXPECT_EQ(listedOptions, options) << help.out;

    const auto listedCommands =
        indentedLinesAfter(help.out, "\nCommands of --do and --script, separated by ; or new lines:\n");
    // An ASSERT, because the loop below indexes listedCommands by the positions of commands.
    ASSERT_EQ(listedCommands.size(), commands.size()) << help.out;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string& line = listedCommands[i];
        // The space after the usage rules out a longer one that merely starts alike. The search
        // below begins right behind the usage, at 6 for "back", and fails if only blanks follow.
        EXPECT_TRUE(line.starts_with("  " + commands[i] + " ")) << line;
        EXPECT_NE(line.find_first_not_of(' ', commands[i].size() + 2), std::string::npos) << line;
    }
    for (const std::string& usage : commands) {
        auto guide = launchGuide("fr");
        try {
            // Only the first word is run, "tap" for "tap X Y". An error about missing arguments or
            // the wrong screen is fine, as long as the command itself is known.
            guide->run(usage.substr(0, usage.find(' ')));
        } catch (const platform::shell::ScriptError& error) {
            EXPECT_EQ(std::string(error.what()).find("unknown command"), std::string::npos) << error.what();
        }
    }
    EXPECT_NE(help.out.find("\"dump -\" shows each button's action name"), std::string::npos);
}

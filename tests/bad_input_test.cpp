// Bad input from outside: each gives a clear message or a plain fallback, and the guide works on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "GuideHarness.h"
#include "ProgramRun.h"
#include "app/Language.h"
#include "platform/foundation/Utf8.h"
#include "platform/shell/ScriptFile.h"

using testing_support::bundleWith;
using testing_support::launchGuide;
using testing_support::runAndDump;
using testing_support::runGuideProgram;
using testing_support::StandardOutput;
namespace fs = std::filesystem;

namespace {

const std::string pngSignature = "\x89PNG\r\n\x1a\n";
const std::string U_FFFD(platform::replacementCharacter);

}  // namespace

// Each row is tried as a user would, through the program: its message, its exit status, and
// whatever the outcome, a standard error of a few short lines of UTF-8 without terminal controls.
TEST(BadInput, FromTheCommandLineEachGivesItsMessageAndStatus) {
    const std::string pid = std::to_string(::getpid());
    const fs::path scripts =
        bundleWith("bad-scripts", {
                                      {"nul.txt", std::string("dump -\0x", 8)},
                                      {"long.txt", "press " + std::string(1 << 20, 'x')},
                                      {"big.txt", std::string(platform::shell::maxScriptFileSize + 1, '\n')},
                                  });
    const fs::path latin1Folder =
        bundleWith("bad-\xe9", {{"en.lproj/Localizable.strings", "\"Suivant\" = \"Next\"\n\"Mobs\" = \"M\";\n"}});
    const fs::path shot = scripts / "alert.png";
    const int badOption = static_cast<int>(CLI::ExitCodes::ValidationError);
    struct Row {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        StandardOutput output;
        std::string message;
        int status;
    };
    const Row rows[] = {
        // Texts from outside are made UTF-8 where they enter; the dump and the drawing follow.
        {{"--languages", "\xff", "--do", "dump -"}, {}, StandardOutput::Captured, "Current language: " + U_FFFD, 0},
        {{"--do", "dump -"}, {"LANG=fr_\xff.UTF-8"}, StandardOutput::Captured, "Current Locale: fr_" + U_FFFD, 0},
        {{"--bundle", "/nonexistent/\xff", "--do", "dump -"},
         {},
         StandardOutput::Captured,
         "The bundle folder /nonexistent/" + U_FFFD + " is missing",
         0},
        {{"--languages", "en", "--bundle", latin1Folder.string(), "--do", "dump -"},
         {},
         StandardOutput::Captured,
         "cubora-bad-" + U_FFFD + "-" + pid + "/en.lproj/Localizable.strings:2: expected ';'",
         0},
        {{"--languages", "fr", "--can-send-mail", "yes", "--do",
          "press informationsAction; wait 0; press mailAction; wait 0; mail failed \xff; wait 0; shot " +
              shot.string() + "; dump -"},
         {},
         StandardOutput::Captured,
         "\"message\": \"Erreur " + U_FFFD + "\"",
         0},
        // A failing command names its line and quotes at most 120 characters of itself.
        {{"--script", (scripts / "long.txt").string()},
         {},
         StandardOutput::Captured,
         "line 1: press " + std::string(114, 'x') + "…: no button with the action " + std::string(94, 'x') + "…\n",
         2},
        // Script files.
        {{"--script", scripts.string()},
         {},
         StandardOutput::Captured,
         "the script " + scripts.string() + " is a directory",
         2},
        {{"--script", "/dev/zero"}, {}, StandardOutput::Captured, "the script /dev/zero is larger than 4 MiB", 2},
        {{"--script", (scripts / "big.txt").string()}, {}, StandardOutput::Captured, "big.txt is larger than 4 MiB", 2},
        {{"--script", (scripts / "nul.txt").string()},
         {},
         StandardOutput::Captured,
         "line 1: the control character \\x00 is not allowed in a script",
         2},
        {{"--do", "wait 0\n\a"}, {}, StandardOutput::Captured, "line 2: the control character \\x07", 2},
        // Standard output that cannot be written.
        {{"--do", "dump -"}, {}, StandardOutput::Full, "line 1: dump -: cannot write to standard output", 2},
        {{"--do", "dump -"}, {}, StandardOutput::Closed, "line 1: dump -: cannot write to standard output", 2},
        // Scales that are no number of the range.
        {{"--scale", "nan"}, {}, StandardOutput::Captured, "--scale: Value nan not in range", badOption},
        {{"--scale", "inf"}, {}, StandardOutput::Captured, "--scale: Value inf not in range", badOption},
        {{"--scale", "-inf"}, {}, StandardOutput::Captured, "--scale: Value -inf not in range", badOption},
    };
    for (const auto& row : rows) {
        const std::string input = row.arguments.back().substr(0, 160);
        SCOPED_TRACE(input);
        const auto run = runGuideProgram(row.arguments, row.environment, row.output);
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_NE((run.out + run.err).find(row.message), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 4096u);
        EXPECT_TRUE(platform::isValidUtf8(run.err));
        EXPECT_EQ(run.err.find_first_of(std::string("\0\x1b\r\a", 4)), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;
        if (row.status != 0) {
            EXPECT_EQ(run.out, "");
        } else if (row.output == StandardOutput::Captured) {
            EXPECT_TRUE(nlohmann::ordered_json::accept(run.out));
        }
    }
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(scripts);
    fs::remove_all(latin1Folder);
}

TEST(BadInput, MissingBundleFolderIsReportedAndTheGuideRunsOn) {
    auto guide = launchGuide("fr", "/nonexistent/cubora-bundle");
    auto dump = runAndDump(*guide, "press potionsAction");
    ASSERT_GE(dump["log"].size(), 5u);
    EXPECT_NE(dump["log"][0].get<std::string>().find("/nonexistent/cubora-bundle"), std::string::npos);
    EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
    EXPECT_EQ(dump["sounds"], 0);
}

TEST(BadInput, BrokenPicturesAndSoundGiveNothingAndTheScreenIsWhole) {
    auto dir = bundleWith("bad-art", {
                                         {"8D27A294-BE43-4C0A-BD97-3B85D188C7D2.png", "not a picture"},
                                         {"DAB2E03F-6011-4CAF-8E59-E97552FE559E.png", pngSignature.substr(0, 5)},
                                         {"clic.wav", "RIFF"},
                                     });
    auto guide = launchGuide("fr", dir.string());
    auto dump = runAndDump(*guide, "press guidesAction");
    EXPECT_EQ(dump["sounds"], 0);
    EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
    guide->run("back; wait 0");
    auto menu = guide->dump()["top"];
    EXPECT_EQ(menu["subviews"].size(), 14u);
    EXPECT_EQ(menu["subviews"][0]["image"], "8D27A294-BE43-4C0A-BD97-3B85D188C7D2.png");
    EXPECT_EQ(menu["subviews"][0]["loaded"], false);
    EXPECT_EQ(menu["subviews"][2]["backgroundImage"], "DAB2E03F-6011-4CAF-8E59-E97552FE559E.png");
    fs::remove_all(dir);
}

TEST(BadInput, UnusableStringsTablesAreReportedAndTextsShowTheirKeys) {
    const std::pair<const char*, std::string> tables[] = {
        {"malformed", "\"Suivant\" = \"Next\"\n\"Mobs\" = \"Creatures\";\n"},
        {"not-utf8", "\"Suivant\" = \"N\xe9xt\";\n"},
        {"no-value", "\"Suivant\";\n"},
        {"huge", "/*" + std::string(5 * 1024 * 1024, ' ') + "*/\n\"Suivant\" = \"Next\";\n"},
    };
    for (const auto& [name, text] : tables) {
        auto dir = bundleWith(std::string("bad-") + name, {{"en.lproj/Localizable.strings", text}});
        auto guide = launchGuide("en", dir.string());
        auto dump = guide->dump();
        EXPECT_EQ(dump["navigation"]["bar"]["right"], "Suivant") << name;
        ASSERT_EQ(dump["log"].size(), 5u) << name;
        bool reported = false;
        for (const auto& line : dump["log"])
            reported |= line.get<std::string>().find("en.lproj/Localizable.strings") != std::string::npos;
        EXPECT_TRUE(reported) << name;
        fs::remove_all(dir);
    }
}

TEST(BadInput, OddOrLongLanguageListsTakeTheEnglishBranch) {
    for (const std::string& languages : {std::string(",,,"), std::string("$$,%@"), std::string(10000, 'f')}) {
        auto guide = launchGuide(languages);
        auto dump = runAndDump(*guide, "press craftAction");
        EXPECT_EQ(dump["log"].back(), "Autre langue mais je passe par défaut la vue en");
        EXPECT_EQ(dump["navigation"]["stack"][1]["class"], "CraftEngViewController");
    }
    auto percent = launchGuide("%@%n%s");
    EXPECT_EQ(percent->dump()["log"][1], "Current language: %@%n%s");
}

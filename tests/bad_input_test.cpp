// Bad input from outside: each gives a clear message or a plain fallback, and the guide works on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GuideHarness.h"
#include "app/Language.h"

using testing_support::bundleWith;
using testing_support::launchGuide;
using testing_support::runAndDump;
namespace fs = std::filesystem;

namespace {

const std::string pngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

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

// The bundle the build makes: every picture of the manifest at its size, the click, the tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "ClickSound.h"
#include "GuideHarness.h"
#include "Manifest.h"
#include "TestRun.h"
#include "platform/foundation/FileContents.h"
#include "platform/foundation/Image.h"
#include "platform/foundation/StringsFile.h"
#include "platform/services/SystemSound.h"

namespace {

namespace fs = std::filesystem;

// Checks the built bundle folder against the manifest that lists its pictures, and the manifest
// reader against malformed rows. The tests on the bundle read from CUBORA_BUNDLE_DIR, so the
// bundle must be built before they run; they share no variables and don't depend on each other's
// order. This first one compares both ways: each listed picture must have a PNG of the listed
// size, and then the set of PNG names in the folder must equal the set of listed names.
TEST(Bundle, HoldsExactlyTheManifestPicturesAtTheirSizes) {
    const auto pictures = bundle_tool::readManifest(CUBORA_MANIFEST);
    EXPECT_EQ(pictures.size(), 256u);
    std::set<std::string> listed;
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.fileName);
        listed.insert(picture.fileName);
        int width = 0, height = 0;
        ASSERT_TRUE(platform::readPngSize((fs::path(CUBORA_BUNDLE_DIR) / picture.fileName).string(), width, height));
        EXPECT_EQ(width, picture.width);
        EXPECT_EQ(height, picture.height);
    }
    // A picture whose row left the manifest leaves the bundle too.
    std::set<std::string> held;
    for (const auto& entry : fs::directory_iterator(CUBORA_BUNDLE_DIR))
        if (entry.path().extension() == ".png") held.insert(entry.path().filename().string());
    EXPECT_EQ(held, listed);
}

TEST(Bundle, PicturesOfOneThingAreAlikeWhateverTheirFile) {
    // the spider's eye of one creature's page is the spider's eye of another's
    std::map<std::string, std::vector<std::string>> filesOf;
    for (const auto& picture : bundle_tool::readManifest(CUBORA_MANIFEST))
        filesOf[std::to_string(int(picture.kind)) + " " + std::to_string(picture.width) + "x" +
                std::to_string(picture.height) + " " + picture.label]
            .push_back(picture.fileName);
    size_t shared = 0;
    for (const auto& [thing, files] : filesOf) {
        if (files.size() < 2) continue;
        ++shared;
        const auto first = platform::readWholeFile(fs::path(CUBORA_BUNDLE_DIR) / files[0]).bytes;
        // Comparing each later file with the first is enough, because equality carries over: three
        // files need two comparisons. Testing == inside EXPECT_TRUE keeps raw picture bytes out of
        // the failure message.
        for (size_t i = 1; i < files.size(); ++i)
            EXPECT_TRUE(platform::readWholeFile(fs::path(CUBORA_BUNDLE_DIR) / files[i]).bytes == first)
                << thing << ": " << files[0] << " and " << files[i] << " differ";
    }
    // Without this floor the test would also pass when no two pictures shared a key and nothing
    // had been compared.
    EXPECT_GE(shared, 4u) << "the drops shown by several pages";
}

TEST(Bundle, StringsTablesParseAndTheClickIsAWave) {
    for (const char* language : {"en", "fr"}) {
        const fs::path table = fs::path(CUBORA_BUNDLE_DIR) / (std::string(language) + ".lproj") / "Localizable.strings";
        EXPECT_NO_THROW(platform::parseStringsFile(platform::readWholeFile(table).bytes, table.string())) << table;
    }
    const auto english = platform::parseStringsFile(
        platform::readWholeFile(fs::path(CUBORA_BUNDLE_DIR) / "en.lproj" / "Localizable.strings").bytes, "en");
    EXPECT_EQ(english.at("Suivant"), "Next");
    EXPECT_EQ(english.at("Informations"), "Information");
    testing_support::TestRun run;
    EXPECT_TRUE(platform::AudioServices::createSystemSoundID((fs::path(CUBORA_BUNDLE_DIR) / "clic.wav").string()));
    EXPECT_FALSE(bundle_tool::synthesiseClick().empty());
}

TEST(Manifest, MalformedLinesAreReportedWithFileAndLine) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"a.png | 10 | 10 | recipe\n", ":1: expected 5 columns"},
        {"# comment\n\na.png | 10 | x | recipe | A\n", ":3: bad size"},
        {"a.png | 0 | 10 | recipe | A\n", ":1: bad size"},
        {"a.png | 10 | 10 | sofa | A\n", ":1: unknown kind"},
        {"../a.png | 10 | 10 | recipe | A\n", ":1: bad picture file name"},
        {"a.png | 10 | 10 | recipe | A\na.png | 10 | 10 | drop | B\n", ":2: 'a.png' listed twice"},
        {"a.png | 10 | 10 | recipe |\n", ":1: empty label"},
    };
    const testing_support::TemporaryFolder folder("manifest-test");
    const fs::path file = folder.path() / "pictures.manifest";
    for (const auto& c : cases) {
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before the reader opens it. Opening it again truncates it, so no case sees
        // the rows of the one before.
        std::ofstream(file) << c.text;
        try {
            bundle_tool::readManifest(file);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // The reason must follow the path directly. Comments and blank lines count towards the
            // line number: the second case has its bad row after one of each, hence ":3:".
            EXPECT_NE(std::string(e.what()).find(file.string() + c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace

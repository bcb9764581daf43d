#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GuideHarness.h"
#include "TestRun.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringsFile.h"
#include "platform/foundation/UserDefaults.h"

using platform::parseStringsFile;
using platform::StringsFileError;

TEST(StringsFile, ParsesEntriesCommentsAndEscapes) {
    auto table = parseStringsFile(
        "/* a comment\n over lines */\n"
        "\"Suivant\" = \"Next\";\n"
        "// a line comment\n"
        "\"Décoration\"=\"Decoration\" ;\n"
        "\"quote\" = \"say \\\"hi\\\"\\n\\u00e9\";\n",
        "test.strings");
    EXPECT_EQ(table.at("Suivant"), "Next");
    EXPECT_EQ(table.at("Décoration"), "Decoration");
    EXPECT_EQ(table.at("quote"), "say \"hi\"\né");
}

TEST(StringsFile, MalformedFileNamesFileAndLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"\"a\" = \"b\";\n\"c\" = \"d\"\n", 3},  // missing ';' at the end of the file
        {"\"a\" = \"b\";\n\n\"c\" \"d\";", 3},   // missing '='
        {"\"a\";\n", 1},                         // a key without a value
        {"\"a\" = \"b", 1},                      // unterminated string
        {"/* open", 1},                          // unterminated comment
        {"\"a\" = \"\\q\";", 1},                 // unknown escape
        {"\"a\" = \"\xff\";", 1},                // not UTF-8
    };
    for (const auto& c : cases) {
        try {
            parseStringsFile(c.text, "Localizable.strings");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const StringsFileError& error) {
            EXPECT_EQ(error.file(), "Localizable.strings");
            EXPECT_EQ(error.line(), c.line) << c.text << " -> " << error.what();
        }
    }
}

TEST(Bundle, MalformedTableIsReportedAndLookupsAnswerKeys) {
    auto dir = testing_support::bundleWith(
        "bundle-test", {{"en.lproj/Localizable.strings", "\"Suivant\" = \"Next\";\n\"broken\" = ;\n"}});
    testing_support::TestRun run;
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    defaults.setObject("AppleLanguages", std::vector<std::string>{"en"});
    auto& bundle = platform::Bundle::mainBundle();
    bundle.configure(dir.string());
    EXPECT_EQ(bundle.localizedStringForKey("Suivant", ""), "Suivant");
    ASSERT_EQ(platform::loggedMessages().size(), 1u);
    EXPECT_NE(platform::loggedMessages()[0].find("Localizable.strings:2:"), std::string::npos);
}

TEST(Bundle, TableOfTheFirstPreferredLanguageThatHasOne) {
    auto dir =
        testing_support::bundleWith("bundle-lang", {{"en.lproj/Localizable.strings", "\"Suivant\" = \"Next\";\n"}});
    testing_support::TestRun run;
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    auto& bundle = platform::Bundle::mainBundle();
    struct Case {
        std::vector<std::string> languages;
        const char* expected;
    };
    const Case cases[] = {{{"de", "en"}, "Next"}, {{"fr", "en"}, "Next"}, {{"de"}, "Suivant"}, {{}, "Suivant"}};
    for (const auto& c : cases) {
        defaults.setObject("AppleLanguages", c.languages);
        bundle.configure(dir.string());
        EXPECT_EQ(bundle.localizedStringForKey("Suivant", ""), c.expected);
        EXPECT_EQ(bundle.localizedStringForKey("Absent", ""), "Absent");
    }
    EXPECT_FALSE(bundle.pathForPicture("../en.lproj/Localizable.strings").has_value());
}

TEST(Languages, FromListAndEnvironment) {
    EXPECT_EQ(platform::languagesFromList("fr,en"), (std::vector<std::string>{"fr", "en"}));
    EXPECT_EQ(platform::languagesFromList(" fr , ,en "), (std::vector<std::string>{"fr", "en"}));
    EXPECT_FALSE(platform::languagesFromList("none").has_value());
    EXPECT_EQ(platform::languagesFromList(""), std::vector<std::string>{});

    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    EXPECT_FALSE(platform::languagesFromEnvironment().has_value());
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(platform::languagesFromEnvironment(), std::vector<std::string>{"fr"});
    EXPECT_EQ(platform::currentLocaleIdentifier(), "fr_FR");
    ::setenv("LANGUAGE", "de_DE:en", 1);
    EXPECT_EQ(platform::languagesFromEnvironment(), (std::vector<std::string>{"de", "en", "fr"}));
    ::setenv("LANG", "C", 1);
    ::unsetenv("LANGUAGE");
    EXPECT_FALSE(platform::languagesFromEnvironment().has_value());
    EXPECT_EQ(platform::currentLocaleIdentifier(), "en_US_POSIX");
}

TEST(UserDefaults, ALanguageEntryThatIsNoListCountsAsMissing) {
    testing_support::TestRun run;
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    defaults.setObject("AppleLanguages", std::string("fr"));
    EXPECT_FALSE(defaults.stringArrayForKey("AppleLanguages").has_value());
    defaults.setObject("AppleLanguages", std::vector<std::string>{});
    EXPECT_EQ(defaults.stringArrayForKey("AppleLanguages"), std::vector<std::string>{});
    defaults.removeObjectForKey("AppleLanguages");
    EXPECT_FALSE(defaults.stringArrayForKey("AppleLanguages").has_value());
}

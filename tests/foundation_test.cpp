/*
 * Checks the text and settings helpers: parsing of strings tables, lookup by preferred language,
 * lists of languages, splitting and trimming, and UTF-8 repair, truncation and escaping. Most
 * checks are tables of inputs with expected results, run in a loop. The bundle tests write a
 * bundle directory, start a TestRun, set the AppleLanguages default and then configure the shared
 * main bundle. That bundle and the standard defaults are process-wide, so each case sets both
 * again before its lookups.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GuideHarness.h"
#include "TestRun.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringsFile.h"
#include "platform/foundation/TextPieces.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Utf8.h"

using platform::parseStringsFile;
using platform::StringsFileError;

TEST(StringsFile, ParsesEntriesCommentsAndEscapes) {
    // The blanks around '=' and before ';' differ between entries on purpose: they must not
    // matter.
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
            // Reached only when parsing did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const StringsFileError& error) {
            EXPECT_EQ(error.file(), "Localizable.strings");
            EXPECT_EQ(error.line(), c.line) << c.text << " -> " << error.what();
        }
    }
}

// A table that cannot be used is reported once, and lookups answer their keys.
TEST(Bundle, AnUnusableTableIsReportedAndLookupsAnswerKeys) {
    const std::string entry = "\"Suivant\" = \"Next\";\n";
    const struct {
        const char* what;
        std::string table;
        const char* reported;
    } cases[] = {
        {"malformed", entry + "\"broken\" = ;\n", "Localizable.strings:2:"},
        {"larger than the bound", entry + std::string(platform::Bundle::maxStringsFileSize, ' '), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = testing_support::bundleWith("bundle-test", {{"en.lproj/Localizable.strings", c.table}});
        // Started anew for each case: the check for exactly one logged message would fail if the
        // previous case's report were still there.
        testing_support::TestRun run;
        platform::UserDefaults::standardUserDefaults().setObject("AppleLanguages", std::vector<std::string>{"en"});
        auto& bundle = platform::Bundle::mainBundle();
        bundle.configure(dir.string());
        EXPECT_EQ(bundle.localizedStringForKey("Suivant", ""), "Suivant");
        // Checked after both configure and the lookup, so a second report from either would show.
        // It must be an ASSERT, because the next line reads the first message.
        ASSERT_EQ(platform::loggedMessages().size(), 1u);
        EXPECT_NE(platform::loggedMessages()[0].find(c.reported), std::string::npos) << platform::loggedMessages()[0];
    }
}

TEST(Bundle, TableOfTheFirstPreferredLanguageThatHasOne) {
    auto dir =
        testing_support::bundleWith("bundle-lang", {{"en.lproj/Localizable.strings", "\"Suivant\" = \"Next\";\n"},
                                                    {"en-GB.lproj/Localizable.strings", "\"Suivant\" = \"On\";\n"}});
    testing_support::TestRun run;
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    auto& bundle = platform::Bundle::mainBundle();
    struct Case {
        std::vector<std::string> languages;
        const char* expected;
    };
    // A full code's table first, then its language part's (en_US -> en), then the next language's.
    const Case cases[] = {
        {{"de", "en"}, "Next"}, {{"fr", "en"}, "Next"}, {{"de"}, "Suivant"},        {{}, "Suivant"},
        {{"en-GB"}, "On"},      {{"en_US"}, "Next"},    {{"de-AT", "en-GB"}, "On"}, {{"-GB"}, "Suivant"},
    };
    // For {"de-AT", "en-GB"} neither de-AT nor de has a table, so en-GB answers "On". "-GB" has an
    // empty language part and finds nothing, which leaves the key itself as the answer.
    for (const auto& c : cases) {
        defaults.setObject("AppleLanguages", c.languages);
        bundle.configure(dir.string());
        EXPECT_EQ(bundle.localizedStringForKey("Suivant", ""), c.expected);
        EXPECT_EQ(bundle.localizedStringForKey("Absent", ""), "Absent");
    }
    // A picture name that climbs out with ".." gets no path, although the bundle does hold a table
    // of that name.
    EXPECT_FALSE(bundle.pathForPicture("../en.lproj/Localizable.strings").has_value());
}

TEST(Languages, FromListAndEnvironment) {
    EXPECT_EQ(platform::languagesFromList("fr,en"), (std::vector<std::string>{"fr", "en"}));
    // Pieces are trimmed, and those left empty are dropped.
    EXPECT_EQ(platform::languagesFromList(" fr , ,en "), (std::vector<std::string>{"fr", "en"}));
    // "none" gives no list at all, while an empty text gives a list without entries. Callers can
    // tell the two apart.
    EXPECT_FALSE(platform::languagesFromList("none").has_value());
    EXPECT_EQ(platform::languagesFromList(""), std::vector<std::string>{});

    // Clears what the machine running the tests has set, which would otherwise decide the results
    // below.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    EXPECT_FALSE(platform::languagesFromEnvironment().has_value());
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(platform::languagesFromEnvironment(), std::vector<std::string>{"fr"});
    EXPECT_EQ(platform::currentLocaleIdentifier(), "fr_FR");
    ::setenv("LANGUAGE", "de_DE:en", 1);
    // LANGUAGE's entries come first, in their order, and LANG's language follows them.
    EXPECT_EQ(platform::languagesFromEnvironment(), (std::vector<std::string>{"de", "en", "fr"}));
    ::setenv("LANG", "C", 1);
    ::unsetenv("LANGUAGE");
    // The "C" locale names no language, so there is no list, yet the locale identifier still has a
    // value.
    EXPECT_FALSE(platform::languagesFromEnvironment().has_value());
    EXPECT_EQ(platform::currentLocaleIdentifier(), "en_US_POSIX");
}

TEST(TextPieces, SplitKeepsEmptyPiecesAndTrimTakesBlanksFromTheEnds) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(platform::split("a,,b", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(platform::split("", ","), Pieces{""});
    EXPECT_EQ(platform::split(",", ","), (Pieces{"", ""}));
    // Each character of the second argument separates on its own; it is not one separator of two
    // characters.
    EXPECT_EQ(platform::split("a b\tc", " \t"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(platform::trim(" \t a b\r "), "a b");
    EXPECT_EQ(platform::trim(" \t\r"), "");
    EXPECT_EQ(platform::trim("a\nb"), "a\nb");
}

TEST(UserDefaults, ALanguageEntryThatIsNoListCountsAsMissing) {
    testing_support::TestRun run;
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    defaults.setObject("AppleLanguages", std::string("fr"));
    // A string is not converted to a list of one. The stored empty list below does count as
    // present, unlike a removed entry.
    EXPECT_FALSE(defaults.stringArrayForKey("AppleLanguages").has_value());
    defaults.setObject("AppleLanguages", std::vector<std::string>{});
    EXPECT_EQ(defaults.stringArrayForKey("AppleLanguages"), std::vector<std::string>{});
    defaults.removeObjectForKey("AppleLanguages");
    EXPECT_FALSE(defaults.stringArrayForKey("AppleLanguages").has_value());
}

TEST(Utf8, RepairReplacesEachByteThatStartsNoCharacter) {
    const std::string R(platform::replacementCharacter);
    // One mark stands for each bad byte, not for each bad sequence: E2 82 at the end of the text
    // gives two. Some literals are split because a hex escape takes in all hex digits after it, so
    // "\xffb" would be a single escape.
    const std::pair<std::string, std::string> cases[] = {
        {"déjà vu", "déjà vu"},
        {"a\xff"
         "b",
         "a" + R + "b"},
        {"\xe2\x82", R + R},  // a sequence cut by the end of the text
        {"\xe2\x82"
         "x\xe2\x82\xac",
         R + R + "x€"},                       // cut by another character
        {"\xc0\xaf", R + R},                  // overlong "/"
        {"\xed\xa0\x80", R + R + R},          // a surrogate
        {"\xf4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\x80"
         "caf\xe9",
         R + "caf" + R},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (const auto& [bytes, repaired] : cases) {
        EXPECT_EQ(platform::repairUtf8(bytes), repaired) << bytes;
        EXPECT_TRUE(platform::isValidUtf8(repaired));
        // Ties the two functions together: a text is valid exactly when repair leaves it
        // unchanged.
        EXPECT_EQ(platform::isValidUtf8(bytes), bytes == repaired) << bytes;
    }
}

TEST(Utf8, TruncationCutsBetweenCharactersAndMarksTheCut) {
    // The limit counts characters, not bytes, and the mark is added on top of it: four é are 8
    // bytes, and a limit of 2 keeps two of them plus the mark. A text of exactly the limit gets no
    // mark.
    EXPECT_EQ(platform::truncateUtf8("abc", 3), "abc");
    EXPECT_EQ(platform::truncateUtf8("abcd", 3), "abc…");
    EXPECT_EQ(platform::truncateUtf8("éééé", 2), "éé…");
    EXPECT_EQ(platform::truncateUtf8("a\xf0\x9f\x98\x80z", 2), "a\xf0\x9f\x98\x80…");
    EXPECT_EQ(platform::truncateUtf8("", 0), "");
}

// The log writes each message on one line; a text shown on screen keeps its line breaks.
TEST(Utf8, TerminalControlsAreWrittenAsEscapes) {
    // U+009B, stored as C2 9B, is written by its code point as \x9b, while U+00A0 is no control
    // and stays. The text with a nul needs its length of 7, or the string would end at the nul.
    const struct {
        std::string text, logged, shown;
    } cases[] = {
        {"\x1b[31mred", "\\x1b[31mred", "\\x1b[31mred"},
        {"two\nlines\r", "two\\x0alines\\x0d", "two\nlines\\x0d"},
        {std::string("nul\0cut", 7), "nul\\x00cut", "nul\\x00cut"},
        {"tab\tstays", "tab\tstays", "tab\tstays"},
        {"\x7f", "\\x7f", "\\x7f"},
        {"csi \xc2\x9b and nbsp \xc2\xa0", "csi \\x9b and nbsp \xc2\xa0", "csi \\x9b and nbsp \xc2\xa0"},
        {"déjà", "déjà", "déjà"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::escapeControlCharacters(c.text), c.logged) << c.text;
        EXPECT_EQ(platform::printableText(c.text), c.logged) << c.text;
        EXPECT_EQ(platform::printableText(c.text, platform::LineFeeds::Kept), c.shown) << c.text;
    }
    // Invalid bytes are repaired as well as controls escaped.
    EXPECT_EQ(platform::printableText("\xff\n"), std::string(platform::replacementCharacter) + "\\x0a");
}

// A tail of bytes kept from the end of an output starts on a whole character.
TEST(Utf8, ACharacterStartsPastTheContinuationBytesOfTheOneBefore) {
    const std::string text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";  // a é € 😀
    // Pairs of a byte offset and the expected start. Offset 4 lies inside €, which fills bytes 3
    // to 5, so it moves on to 6; offset 7 lies inside the last character and moves to 10, the size
    // of the text.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 1}, {2, 3}, {4, 6}, {5, 6}, {7, 10}, {9, 10}};
    for (const auto& [at, start] : cases) EXPECT_EQ(platform::characterStart(text, at), start) << at;
}

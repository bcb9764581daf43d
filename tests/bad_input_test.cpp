// Bad input from outside: each gives a clear message or a plain fallback, and the guide works on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <cairo.h>
#include <CLI/CLI.hpp>

#include "GuideHarness.h"
#include "ProgramRun.h"
#include "app/Language.h"
#include "platform/foundation/Image.h"
#include "platform/foundation/Utf8.h"
#include "platform/render/Handles.h"
#include "platform/shell/ScriptFile.h"

using testing_support::bundleWith;
using testing_support::launchGuide;
using testing_support::runAndDump;
using testing_support::runGuideProgram;
using testing_support::StandardOutput;
namespace fs = std::filesystem;

namespace {

// Cut to five bytes it serves as a broken picture; whole, it tells that a shot wrote a PNG.
const std::string pngSignature = "\x89PNG\r\n\x1a\n";
// Taken from the platform, so that the expected texts follow the character it really puts in place
// of bad bytes.
const std::string U_FFFD(platform::replacementCharacter);
// The picture of the menu's first subview, so a bundle holding just this file shows in the dump
// whether it was loaded.
const std::string menuBackground = "8D27A294-BE43-4C0A-BD97-3B85D188C7D2.png";

// A whole PNG of 16 x 16 pixels.
std::string wholePng() {
    const platform::render::Handle<cairo_surface_t> picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16));
    std::string bytes;
    // Cairo takes a plain function here, so the lambda captures nothing and gets the string
    // through the closure pointer.
    cairo_surface_write_to_png_stream(
        picture.get(),
        [](void* out, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    return bytes;
}

// The PNG with its header's width and height changed (the header's checksum is left as it was).
std::string declaringSize(std::string png, unsigned width, unsigned height) {
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, highest byte first:
    // 16000 is 0x3E80 and is written as 00 00 3E 80.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

}  // namespace

// Each row is tried as a user would, through the program: its message, its exit status, and
// whatever the outcome, a standard error of a few short lines of UTF-8 without terminal controls.
TEST(BadInput, FromTheCommandLineEachGivesItsMessageAndStatus) {
    // The temporary folders carry the process id in their names, and one expected message quotes
    // such a name.
    const std::string pid = std::to_string(::getpid());
    // The length 8 keeps the NUL and the x after it, which a plain literal would lose. The long
    // script is 1 MiB and so below the size limit, which leaves its command to fail; the big one
    // is a single byte over the limit.
    const auto scripts =
        bundleWith("bad-scripts", {
                                      {"nul.txt", std::string("dump -\0x", 8)},
                                      {"long.txt", "press " + std::string(1 << 20, 'x')},
                                      {"big.txt", std::string(platform::shell::maxScriptFileSize + 1, '\n')},
                                  });
    // The folder's name holds the byte E9, which is not UTF-8 by itself. The table lacks the
    // semicolon after its first entry, which is noticed at the next token, hence the 2 in the
    // expected message.
    const auto latin1Folder =
        bundleWith("bad-\xe9", {{"en.lproj/Localizable.strings", "\"Suivant\" = \"Next\"\n\"Mobs\" = \"M\";\n"}});
    const auto largePicture =
        bundleWith("bad-large-picture", {{menuBackground, declaringSize(wholePng(), 16000, 16000)}});
    // The doubled backslashes leave the escapes to the strings parser, which turns them into the
    // real control characters.
    const auto escapes = bundleWith(
        "bad-escapes", {{"en.lproj/Localizable.strings", "\"Suivant\" = \"\\U001b[31mNext\\U009b2J\\nOn\";\n"}});
    // A folder that exists but is empty, as opposed to the missing one of another row.
    const auto emptyFolder = bundleWith("bad-empty", {});
    // Kept in the scripts' folder; the rows that take a shot write to this same file.
    const fs::path shot = scripts.path() / "alert.png";
    // CLI11's own exit status for a refused option value, unlike the 2 of a failing script or
    // command.
    const int badOption = static_cast<int>(CLI::ExitCodes::ValidationError);
    struct Row {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        StandardOutput output;
        // Looked for in standard output and standard error together, so a row need not say which
        // of them carries it.
        std::string message;
        int status;
    };
    // The quoted command is cut at 120 characters: "press " has 6 and 114 of the x follow. So is
    // the reason after it: "no button with the action " has 26, which leaves room for 94.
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
        {{"--script", (scripts.path() / "long.txt").string()},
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
        {{"--script", (scripts.path() / "big.txt").string()},
         {},
         StandardOutput::Captured,
         "big.txt is larger than 4 MiB",
         2},
        {{"--script", (scripts.path() / "nul.txt").string()},
         {},
         StandardOutput::Captured,
         "line 1: the control character \\x00 is not allowed in a script",
         2},
        {{"--do", "wait 0\n\a"}, {}, StandardOutput::Captured, "line 2: the control character \\x07", 2},
        // Standard output that cannot be written.
        {{"--do", "dump -"}, {}, StandardOutput::Full, "line 1: dump -: cannot write to standard output", 2},
        {{"--do", "dump -"}, {}, StandardOutput::Closed, "line 1: dump -: cannot write to standard output", 2},
        // A picture too large is refused before it is decoded, and the screen draws without it.
        {{"--languages", "fr", "--bundle", largePicture.string(), "--do", "shot " + shot.string() + "; dump -"},
         {},
         StandardOutput::Captured,
         menuBackground + ": the picture is 16000 × 16000 pixels, more than 4096 on a side",
         0},
        // Terminal controls in a logged text are escaped on standard error; the dump keeps the text.
        {{"--languages", "en", "--bundle", escapes.string(), "--do", "dump -"},
         {},
         StandardOutput::Captured,
         "] \\x1b[31mNext\\x9b2J\\x0aOn\n",
         0},
        {{"--languages", "en", "--bundle", escapes.string(), "--do", "dump -"},
         {},
         StandardOutput::Captured,
         "\"right\": \"\\u001b[31mNext\xc2\x9b"
         "2J\\nOn\"",
         0},
        // A language with a region takes its language's table when it has none of its own.
        {{"--languages", "en-GB", "--do", "dump -"}, {}, StandardOutput::Captured, "\"right\": \"Next\"", 0},
        // A bundle folder without any of the guide's files is reported, as a missing one is.
        {{"--languages", "fr", "--bundle", emptyFolder.string(), "--do", "press craftAction; wait 0; dump -"},
         {},
         StandardOutput::Captured,
         "The bundle folder " + emptyFolder.string() + " holds none of the program's files",
         0},
        // Scales that are no number of the range.
        {{"--scale", "abc"},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not abc\n",
         badOption},
        {{"--scale", "0.4"},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not 0.4\n",
         badOption},
        {{"--scale", "4.5"},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not 4.5\n",
         badOption},
        {{"--scale", "nan"},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not nan\n",
         badOption},
        {{"--scale", "inf"},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not inf\n",
         badOption},
        {{"--scale", "-inf"},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not -inf\n",
         badOption},
        {{"--scale", ""},
         {},
         StandardOutput::Captured,
         "--scale takes a number from 0.5 to 4, not an empty text\n",
         badOption},
        // What the option parser quotes of a refused argument shows as UTF-8, its controls escaped.
        {{"--can-send-mail", "\xff\x1b[2J"},
         {},
         StandardOutput::Captured,
         "--can-send-mail: " + U_FFFD + "\\x1b[2J not in",
         badOption},
    };
    for (const auto& row : rows) {
        // The last argument names the row in a failure, cut so that a long one does not flood the
        // report.
        const std::string input = row.arguments.back().substr(0, 160);
        SCOPED_TRACE(input);
        const auto run = runGuideProgram(row.arguments, row.environment, row.output);
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_NE((run.out + run.err).find(row.message), std::string::npos) << run.err;
        // Would catch the script of 1 MiB being echoed whole.
        EXPECT_LT(run.err.size(), 4096u);
        EXPECT_TRUE(platform::isValidUtf8(run.err));
        // The explicit length is needed because the set begins with a NUL; without it the set
        // would be empty and the check would pass on whatever was written.
        EXPECT_EQ(run.err.find_first_of(std::string("\0\x1b\r\a", 4)), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.err;
        // A failed run leaves standard output empty. The rows that end with 0 finish with a dump
        // to it, so there the whole output must parse as one JSON text, with nothing logged in
        // between.
        if (row.status != 0) {
            EXPECT_EQ(run.out, "");
        } else if (row.output == StandardOutput::Captured) {
            EXPECT_TRUE(nlohmann::ordered_json::accept(run.out));
        }
    }
    // Checked after the loop: the row with the failed mail and the one with the large picture both
    // take the shot, and neither may lose it over its bad input.
    EXPECT_TRUE(fs::exists(shot));
}

TEST(BadInput, MissingBundleFolderIsReportedAndTheGuideRunsOn) {
    auto guide = launchGuide("fr", "/nonexistent/cubora-bundle");
    auto dump = runAndDump(*guide, "press potionsAction");
    // Asserted, since the next check reads the first log line, where the missing folder must be
    // reported.
    ASSERT_GE(dump["log"].size(), 5u);
    EXPECT_NE(dump["log"][0].get<std::string>().find("/nonexistent/cubora-bundle"), std::string::npos);
    // The first screen and the pushed one: the button still works without the bundle's files.
    EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
    EXPECT_EQ(dump["sounds"], 0);
}

TEST(BadInput, BrokenPicturesAndSoundGiveNothingAndTheScreenIsWhole) {
    // One file that is no PNG at all, one that ends within the signature, and a sound that ends
    // after its first four bytes.
    auto dir = bundleWith("bad-art", {
                                         {menuBackground, "not a picture"},
                                         {"DAB2E03F-6011-4CAF-8E59-E97552FE559E.png", pngSignature.substr(0, 5)},
                                         {"clic.wav", "RIFF"},
                                     });
    auto guide = launchGuide("fr", dir.string());
    auto dump = runAndDump(*guide, "press guidesAction");
    // The press goes through, but a sound that could not be read is not counted as played.
    EXPECT_EQ(dump["sounds"], 0);
    EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
    guide->run("back; wait 0");
    auto menu = guide->dump()["top"];
    // The broken files cost the menu none of its views; they keep the names of their pictures, and
    // the dump tells by "loaded" that there is nothing to draw.
    EXPECT_EQ(menu["subviews"].size(), 14u);
    EXPECT_EQ(menu["subviews"][0]["image"], menuBackground);
    EXPECT_EQ(menu["subviews"][0]["loaded"], false);
    EXPECT_EQ(menu["subviews"][2]["backgroundImage"], "DAB2E03F-6011-4CAF-8E59-E97552FE559E.png");
    fs::remove_all(dir);
}

TEST(BadInput, UnusableStringsTablesAreReportedAndTextsShowTheirKeys) {
    // The first table lacks a semicolon, the second holds a byte that is not UTF-8, the third
    // gives a key without a value. The last is well formed but for its size: a comment of 5 MiB
    // stands before a good entry.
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
        // The key itself, though the first and last tables do hold "Next" for it: a table that is
        // refused gives none of its entries.
        EXPECT_EQ(dump["navigation"]["bar"]["right"], "Suivant") << name;
        // An exact count, so that a bad table cannot fill the log with a line for each of its
        // entries.
        ASSERT_EQ(dump["log"].size(), 5u) << name;
        bool reported = false;
        for (const auto& line : dump["log"])
            reported |= line.get<std::string>().find("en.lproj/Localizable.strings") != std::string::npos;
        EXPECT_TRUE(reported) << name;
        fs::remove_all(dir);
    }
}

TEST(BadInput, OddOrLongLanguageListsTakeTheEnglishBranch) {
    // A list of separators alone, one made of signs, and one of 10000 letters that begins like
    // "fr" without being it.
    for (const std::string& languages : {std::string(",,,"), std::string("$$,%@"), std::string(10000, 'f')}) {
        auto guide = launchGuide(languages);
        auto dump = runAndDump(*guide, "press craftAction");
        // The last line logged, because the choice of the view is made by the press just before.
        EXPECT_EQ(dump["log"].back(), "Autre langue mais je passe par défaut la vue en");
        EXPECT_EQ(dump["navigation"]["stack"][1]["class"], "CraftEngViewController");
    }
    // Format directives in a language name must come out as they went in; a text used as a format
    // string would change them.
    auto percent = launchGuide("%@%n%s");
    EXPECT_EQ(percent->dump()["log"][1], "Current language: %@%n%s");
}

TEST(BadInput, APictureIsLoadedOnlyWhenItDecodes) {
    const std::string whole = wholePng();
    // The chunk's data begins right after the four letters of its type.
    const size_t data = whole.find("IDAT") + 4;
    std::string badChecksum = whole;
    // The exclusive or with a value other than 0 is sure to change the byte, so the checksum
    // stored after the data no longer fits.
    badChecksum[data + 2] ^= 0x55;
    struct Case {
        const char* what;
        std::string bytes;
        bool loaded;
    };
    // The 33 bytes kept in the fourth case are the signature of 8 and the header chunk of 25, that
    // is 4 for the length, 4 for the type, 13 of data and 4 for the checksum. An empty end chunk
    // of 12 bytes follows, so that the file is closed properly but has no pixels.
    const Case cases[] = {
        {"whole", whole, true},
        {"truncated in its data", whole.substr(0, data + 4), false},
        {"a bad checksum", badChecksum, false},
        {"a header and no data", whole.substr(0, 33) + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12), false},
        {"a header of 16000 x 16000 pixels", declaringSize(whole, 16000, 16000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = bundleWith("picture", {{menuBackground, c.bytes}});
        auto guide = launchGuide("fr", dir.string());
        auto background = guide->dump()["top"]["subviews"][0];
        // The name is reported whether or not the picture decoded; "loaded" alone tells the cases
        // apart.
        EXPECT_EQ(background["image"], menuBackground);
        EXPECT_EQ(background["loaded"], c.loaded);
    }
}

TEST(BadInput, APictureTooLargeIsRefusedWithOneLogLinePerRun) {
    // One pixel over the limit on one side, with the other side small, so the limit is seen to
    // hold for a single side.
    auto dir = bundleWith("large-picture", {{menuBackground, declaringSize(wholePng(), 4097, 16)}});
    auto guide = launchGuide("fr", dir.string());
    // The menu asked for the picture at launch. Without this second request a single log line
    // would prove nothing about repeats.
    EXPECT_FALSE(platform::ImageRef::imageNamed(menuBackground).image);  // asked again
    const std::string line =
        (dir.path() / menuBackground).string() + ": the picture is 4097 × 16 pixels, more than 4096 on a side";
    const auto log = guide->dump()["log"];
    size_t lines = 0;
    // A match adds 1 and a mismatch 0. The comparison is with the start of the message, so text
    // after the reason does no harm.
    for (const auto& message : log) lines += message.get<std::string>().starts_with(line);
    EXPECT_EQ(lines, 1u) << log.dump();
    // Ends the first guide before the next is launched, whose own run then looks the picture up
    // afresh.
    guide.reset();

    // Exactly 4096 is still accepted, as just a larger side is refused.
    auto largest = bundleWith("largest-picture", {{menuBackground, declaringSize(wholePng(), 4096, 16)}});
    guide = launchGuide("fr", largest.string());
    EXPECT_TRUE(platform::ImageRef::imageNamed(menuBackground).image);  // the header passes, the pixels do not
}

// An error output that nobody reads any more ends nothing: the lines it cannot take are dropped,
// and the run ends with its own status.
TEST(BadInput, AClosedErrorOutputEndsNothing) {
    using testing_support::StandardError;
    // A run that succeeds, one whose command fails, and one that loses both of its outputs.
    const struct {
        std::string commands;
        StandardOutput output;
        int status;
    } rows[] = {
        {"press craftAction; wait 0; row 0 0; wait 0; back; wait 0; dump -", StandardOutput::Captured, 0},
        {"press noSuchAction", StandardOutput::Captured, 2},
        {"dump -", StandardOutput::Closed, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.commands);
        const auto run =
            runGuideProgram({"--languages", "fr", "--do", row.commands}, {}, row.output, StandardError::ClosedPipe);
        // Writing to a pipe without a reader raises SIGPIPE, which ends a process that does not
        // handle or ignore it; the run's status would then stay -1.
        EXPECT_EQ(run.status, row.status) << "-1: ended by a signal";
        if (row.status == 0) {
            EXPECT_TRUE(nlohmann::ordered_json::accept(run.out));
        }
    }
}

// A shot or a dump that cannot be written says why, in the system's words, in one line and
// without libpng's own; a long name is cut short rather than the reason.
TEST(BadInput, AShotOrADumpThatCannotBeWrittenSaysWhy) {
    // Long enough to overrun the length at which messages are cut, which forces a choice between
    // the name and the reason.
    const std::string longName = "/nonexistent/" + std::string(200, 'x') + ".png";
    const struct {
        std::string file;
        std::string reason;
    } rows[] = {
        {"/nonexistent/cubora/out", "/nonexistent/cubora/out: No such file or directory"},
        {"/etc/passwd/out", "/etc/passwd/out: Not a directory"},  // root passes permission checks
        {longName, "…: No such file or directory"},
    };
    for (const auto& row : rows) {
        // Both commands are tried on each file, as both must give the same reason in the same
        // form.
        for (const std::string command : {"shot ", "dump "}) {
            SCOPED_TRACE(command + row.file);
            const auto run = runGuideProgram({"--languages", "fr", "--do", command + row.file});
            EXPECT_EQ(run.status, 2);
            // (A sanitized build's leak checker may add its summary.)
            std::vector<std::string> failures;
            // Log lines are left out first; of the rest, those that report a failed write are
            // kept, since other output may stand beside them.
            for (const std::string& line : testing_support::nonLogLines(run.err))
                if (line.find(": cannot write /") != std::string::npos) failures.push_back(line);
            // Exactly one, so a failure is neither passed over nor reported twice; it also guards
            // the access to the first element.
            ASSERT_EQ(failures.size(), 1u) << run.err;
            // The reason must close the line, which shows that cutting a long name did not take it
            // away.
            EXPECT_TRUE(failures[0].ends_with(row.reason)) << failures[0];
            EXPECT_EQ(run.err.find("libpng"), std::string::npos) << run.err;
        }
    }
}

namespace {

// Lowers this process's file-size limit while it lives, for the programs started meanwhile.
class FileSizeLimit {
public:
    // Started programs inherit the limit, so it must be lowered before the start and can be
    // restored once the program has ended.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit lowered = kept_;
        // Lowers the soft limit alone. The hard one stays, since a process without privileges
        // could not raise it again, and the soft one may not exceed it: RLIM_INFINITY therefore
        // comes down to the hard limit.
        lowered.rlim_cur = std::min(bytes, kept_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // A copy would put the old limit back while the original still counts on the lowered one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &kept_); }

private:
    rlimit kept_{};
};

// What a run gave, and the permissions that the first file it opened in the watched folder had
// when it was opened; none where it opened none there.
struct WatchedRun {
    testing_support::ProgramRun run;
    std::optional<mode_t> firstMode;
};

// Runs the command line with the program's environment, as the user nobody where `asNobody` and
// this test runs as root, stopping it at the end of each file opening until it has opened one in
// the folder: the mode seen then is the one the file was made with.
WatchedRun runWatchingFolder(std::vector<std::string> arguments, const fs::path& folder, bool asNobody) {
    // A sanitized build's leak check cannot run in a traced program.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> environment = testing_support::guideEnvironment(
        {"ASAN_OPTIONS=" + (sanitizer ? sanitizer + std::string(":") : std::string()) + "detect_leaks=0"});
    auto argv = testing_support::spawnPointers(arguments);
    auto envp = testing_support::spawnPointers(environment);
    testing_support::TemporaryFolder outputs("watched-run");
    const fs::path outFile = outputs.path() / "out", errFile = outputs.path() / "err";
    const testing_support::OtherUser nobody = testing_support::otherUser();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
        if (asNobody && ::geteuid() == 0 && !testing_support::becomeUser(nobody)) ::_exit(126);
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    WatchedRun watched;
    int status = 0;
    ::waitpid(child, &status, 0);  // stopped at the start of the program
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    const fs::path descriptors = "/proc/" + std::to_string(child) + "/fd";
    std::uint64_t call = 0;
    for (int signal = 0;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        signal = 0;
        if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) break;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            if (WSTOPSIG(status) != SIGTRAP) signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) call = info.entry.nr;
        if (info.op != PTRACE_SYSCALL_INFO_EXIT || call != SYS_openat || info.exit.is_error) continue;
        const fs::path descriptor = descriptors / std::to_string(info.exit.rval);
        std::error_code error;
        if (fs::read_symlink(descriptor, error).parent_path() != folder) continue;
        struct stat file {};
        if (::stat(descriptor.c_str(), &file) == 0) watched.firstMode = file.st_mode & 07777;
        ::ptrace(PTRACE_DETACH, child, nullptr, 0);
        ::waitpid(child, &status, 0);
        break;
    }
    if (WIFEXITED(status)) watched.run.status = WEXITSTATUS(status);
    watched.run.out = platform::readWholeFile(outFile).bytes;
    watched.run.err = platform::readWholeFile(errFile).bytes;
    return watched;
}

// A set, because the order in which a folder lists its entries is not specified.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// A shot or a dump replaces a regular file only once the new content is whole, with the old
// file's permissions, from a file made no more open to others than the one it becomes, and leaves
// nothing else in its folder; a file that its user may not write is refused before anything is
// made. A device is written in place, and a name of one of the program's descriptors through it.
TEST(BadInput, AShotOrADumpReplacesAFileOnlyWhenWhole) {
    enum class Target { OldFile, LinkToOldFile, NewFile, FullDevice, StandardOutput, LinkToStandardOutput, Closed };
    const struct {
        std::string command;
        Target target;
        std::string reason;  // empty where the file is written
        mode_t mode = 0640;  // of the old file
        rlim_t sizeLimit = RLIM_INFINITY;
        bool asOwner = false;  // run by the owner of the folder and the file, where the test runs as root
    } rows[] = {
        {"shot", Target::OldFile, "File too large", 0640, 1000},
        {"dump", Target::OldFile, "File too large", 0600, 1000},
        {"shot", Target::FullDevice, "No space left on device"},
        {"dump", Target::FullDevice, "No space left on device"},
        {"shot", Target::OldFile, ""},
        {"dump", Target::LinkToOldFile, ""},
        {"dump", Target::NewFile, ""},
        {"shot", Target::OldFile, "", 0600},
        {"dump", Target::LinkToOldFile, "", 0600},
        {"shot", Target::OldFile, "Permission denied", 0444, RLIM_INFINITY, true},
        {"dump", Target::LinkToOldFile, "Permission denied", 0444, RLIM_INFINITY, true},
        {"dump", Target::OldFile, "Permission denied", 0577, RLIM_INFINITY, true},
        {"dump", Target::OldFile, "", 0644, RLIM_INFINITY, true},
        {"shot", Target::OldFile, "", 0200, RLIM_INFINITY, true},
        {"dump", Target::StandardOutput, ""},
        {"shot", Target::LinkToStandardOutput, ""},
        {"dump", Target::Closed, "Bad file descriptor"},
    };
    const mode_t umask = ::umask(0);
    ::umask(umask);
    testing_support::fixtureBundle();  // written before any limit is lowered
    const std::string oldContent = "the old picture";
    for (const auto& row : rows) {
        testing_support::TemporaryFolder folder("replaced");
        const fs::path old = folder.path() / "k.png", link = folder.path() / "l.png";
        const bool toDescriptor = row.target == Target::StandardOutput || row.target == Target::LinkToStandardOutput;
        if (row.target == Target::OldFile || row.target == Target::LinkToOldFile) {
            std::ofstream(old, std::ios::binary) << oldContent;
            fs::permissions(old, fs::perms(row.mode));
        }
        if (row.target == Target::LinkToOldFile) fs::create_symlink("k.png", link);
        if (row.target == Target::LinkToStandardOutput) fs::create_symlink("/proc/self/fd/1", link);
        if (row.asOwner && ::geteuid() == 0) {
            const testing_support::OtherUser nobody = testing_support::otherUser();
            for (const fs::path& file : {folder.path(), old, link}) ::lchown(file.c_str(), nobody.uid, nobody.gid);
        }
        const fs::path target = row.target == Target::FullDevice             ? fs::path("/dev/full")
                                : row.target == Target::StandardOutput       ? fs::path("/dev/stdout")
                                : row.target == Target::Closed               ? fs::path("/dev/fd/999")
                                : row.target == Target::LinkToOldFile        ? link
                                : row.target == Target::LinkToStandardOutput ? link
                                                                             : old;
        SCOPED_TRACE(row.command + " " + target.string() + " " + row.reason);
        // Written to standard output, two of them land between what the shell wrote before and after.
        const std::string commands = row.command + " " + target.string();
        std::vector<std::string> arguments = testing_support::headlessArguments(
            {"--languages", "fr", "--do", toDescriptor ? commands + "; " + commands : commands});
        if (toDescriptor)
            arguments.insert(arguments.begin(), {"/bin/sh", "-c", "echo HEAD; \"$@\" || exit; echo TAIL", "sh"});
        const auto [run, firstMode] = [&] {
            const FileSizeLimit limit(row.sizeLimit);
            return runWatchingFolder(arguments, folder.path(), row.asOwner);
        }();
        if (row.reason.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
        } else {
            EXPECT_EQ(run.status, 2) << "-1: ended by a signal\n" << run.err;
            EXPECT_NE(run.err.find("cannot write " + target.string() + ": " + row.reason + "\n"), std::string::npos)
                << run.err;
        }
        if (toDescriptor) {
            const std::string one = run.out.substr(std::min<std::size_t>(5, run.out.size()), (run.out.size() - 10) / 2);
            EXPECT_EQ(run.out, "HEAD\n" + one + one + "TAIL\n");
            EXPECT_TRUE(one.starts_with(row.command == "shot" ? pngSignature : "{\n")) << one.substr(0, 20);
        }
        if (row.target == Target::FullDevice || row.target == Target::Closed || toDescriptor) continue;
        EXPECT_EQ(namesIn(folder.path()), (row.target == Target::LinkToOldFile ? std::set<std::string>{"k.png", "l.png"}
                                                                               : std::set<std::string>{"k.png"}));
        if (row.target == Target::LinkToOldFile) {
            EXPECT_TRUE(fs::is_symlink(link));
        }
        const std::string content = platform::readWholeFile(old.string()).bytes;
        if (!row.reason.empty())
            EXPECT_EQ(content, oldContent);
        else
            EXPECT_TRUE(content.starts_with(row.command == "shot" ? pngSignature : "{\n")) << content.substr(0, 20);
        struct stat status {};
        ASSERT_EQ(::stat(old.c_str(), &status), 0);
        const mode_t mode = row.target == Target::NewFile ? 0666 & ~umask : row.mode;
        EXPECT_EQ(status.st_mode & 0777, mode);
        // A file its user may not write is refused before anything is made beside it.
        if (row.reason == "Permission denied") {
            EXPECT_FALSE(firstMode) << std::oct << *firstMode;
        } else {
            // Made no more open to the group and others than it ends.
            EXPECT_EQ(firstMode.value_or(07777) & ~mode & 077, 0u) << std::oct << firstMode.value_or(0);
        }
    }
}

// A file that cannot be renamed over, as the target of a bind mount, is written in place.
TEST(BadInput, AShotOrADumpOntoAMountPointWritesItThere) {
    testing_support::fixtureBundle();  // written before the child
    const testing_support::TemporaryFolder folder("mount-point");
    const fs::path covered = folder.path() / "k.json", mounted = folder.path() / "mounted.json";
    std::ofstream(covered) << "covered";
    std::ofstream(mounted) << "mounted";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(mounted.c_str(), covered.c_str(), nullptr, MS_BIND, nullptr) != 0)
            ::_exit(100);
        ::_exit(runGuideProgram({"--languages", "fr", "--do", "dump " + covered.string()}).status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 100) GTEST_SKIP() << "this user may not mount";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(platform::readWholeFile(mounted.string()).bytes.starts_with("{\n"));
    EXPECT_EQ(platform::readWholeFile(covered.string()).bytes, "covered");
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"k.json", "mounted.json"}));
}

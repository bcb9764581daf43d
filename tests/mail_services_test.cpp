/*
 * Starts real child processes, most of them small sh scripts, to check how a command is found,
 * run, waited for and reported, then follows a mail from the composer through xdg-email to its
 * alert. A launch hands its end to a callback, and waitFor or poll on the same launcher brings
 * that end in. The mail tests put a script named xdg-email on PATH, drive the guide with press
 * commands and compare the dump that results. PATH, the working folder, the signal settings and
 * ServiceRecord::shared() belong to the whole process, so setting them up comes before the launch
 * that depends on them. The last tests check script commands that have nothing to act on, and
 * percent encoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "GuideHarness.h"
#include "TestRun.h"
#include "app/BuildSettings.h"
#include "platform/foundation/FileContents.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/services/CommandLauncher.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/MailComposeViewController.h"
#include "platform/services/ServiceRecord.h"

namespace fs = std::filesystem;

namespace {

using testing_support::FakePath;

// Turning headless off makes a scripted "press send" start whichever xdg-email PATH gives, so the
// tests that send create their FakePath before they call this. With canSendMail set, whether mail
// can be sent does not depend on that lookup.
std::unique_ptr<platform::shell::Session> launchDesktop() {
    auto options = testing_support::headlessOptions();
    options.headless = false;  // the desktop services, driven by the script
    options.canSendMail = true;
    return testing_support::launchGuideWith(options);
}

}  // namespace

// Runs one command to its end and answers how it ended.
platform::CommandEnd runToEnd(const std::vector<std::string>& arguments) {
    platform::CommandLauncher launcher;
    // The callback writes to this local by reference. That holds because waitFor returns only once
    // the end has been reported, so nothing refers to it after the return.
    platform::CommandEnd end;
    launcher.waitFor(launcher.launch(arguments, [&end](const platform::CommandEnd& e) { end = e; }));
    return end;
}

// The rows show how failure() picks its text: empty for status 0, the last line of error output if
// there is one, otherwise the exit status or the signal, and the system's own message when the
// program cannot be started.
TEST(CommandLauncher, RunsWithoutAShellAndReportsHowItEnded) {
    // An argument reaches the program as it stands, whatever a shell would make of it.
    const std::string tricky = "$(exit 9); `false` \"q\" 'r' | & ; *";
    // After "sh -c" and its script, the next word becomes $0, so tricky arrives as $1 and is
    // printed back unchanged. The long row writes 3000 lines of 25 bytes, 75000 in all, where a
    // Linux pipe holds 65536 by default: unless the launcher reads while the command runs, sh
    // blocks and waitFor does not return.
    const struct {
        std::vector<std::string> arguments;
        std::string failure;
    } cases[] = {
        {{"true"}, ""},
        {{"false"}, "false ended with status 1"},
        {{"sh", "-c", "echo first >&2; echo 'last line' >&2; exit 3"}, "last line"},
        {{"sh", "-c", "kill -9 $$"}, "sh was ended by signal 9"},
        {{"no-such-program-here"}, "no-such-program-here: No such file or directory"},
        {{"sh", "-c", "printf '%s\\n' \"$1\" >&2; exit 1", "sh", tricky}, tricky},
        // Far more than a pipe holds: the program never blocks on it, and its last line is kept.
        {{"sh", "-c",
          "i=0; while [ $i -lt 3000 ]; do echo 'a warning of no interest' >&2; i=$((i+1)); done; "
          "echo 'the end' >&2; exit 1"},
         "the end"},
    };
    for (const auto& c : cases) EXPECT_EQ(runToEnd(c.arguments).failure(), c.failure) << c.arguments.back();
}

TEST(CommandLauncher, StartsWithoutWaitingAndReapsWhatEnded) {
    platform::CommandLauncher launcher;
    int ends = 0;
    pid_t pid = 0;
    const auto child = launcher.launch({"sleep", "0.3"}, [&](const platform::CommandEnd& end) {
        ++ends;
        pid = end.processId;
    });
    // The child sleeps 0.3 seconds, so this poll comes before its end: it reports nothing and the
    // command still counts as running.
    EXPECT_FALSE(launcher.poll());
    EXPECT_TRUE(launcher.hasCommands());
    launcher.waitFor(child);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(launcher.hasCommands());
    // For a child already reaped, waitpid answers -1. A zombie would give its process id, and a
    // child still running 0.
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1) << "left as a zombie";
    launcher.waitFor(child);  // reported already
    EXPECT_EQ(ends, 1);
}

// The launcher going kills nothing that it started.
TEST(CommandLauncher, LeavesACommandStillRunningToItselfWhenItGoes) {
    const testing_support::TemporaryFolder folder("left-running");
    const fs::path done = folder.path() / "done";
    {
        // The inner scope destroys the launcher while sh is still asleep, so the file can appear
        // only if the child outlives it.
        platform::CommandLauncher launcher;
        launcher.launch({"sh", "-c", "sleep 0.3; touch \"$1\"", "sh", done.string()}, {});
    }
    // Looks every 20 ms, at most 250 times, so a child that was killed fails the test after about
    // 5 seconds instead of hanging it.
    for (int i = 0; i < 250 && !fs::exists(done); ++i) ::usleep(20000);
    EXPECT_TRUE(fs::exists(done));
}

// A command starts with the signals that the program ignores at their default action and with
// no signal blocked, so that a pipeline of its own ends when its reader does.
TEST(CommandLauncher, StartsCommandsWithTheDefaultSignals) {
    // An ignored signal stays ignored across fork and exec, unlike one with a handler. The
    // launched command would therefore inherit SIG_IGN from here unless the launcher puts the
    // default back.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction keptPipe {};
    struct sigaction keptSize {};
    ::sigaction(SIGPIPE, &ignore, &keptPipe);
    ::sigaction(SIGXFSZ, &ignore, &keptSize);
    // The mask of blocked signals is inherited across exec as well, so SIGUSR1 blocked here would
    // show up in the child's SigBlk.
    sigset_t blocked;
    sigset_t keptMask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &blocked, &keptMask);
    const testing_support::TemporaryFolder folder("signals");
    const fs::path status = folder.path() / "status";
    // exec turns the sh that was launched into grep, so /proc/self/status describes the very
    // process that the launcher started. The old mask and actions are put back right after the
    // run, before any expectation can leave the test early.
    const platform::CommandEnd end =
        runToEnd({"sh", "-c", "exec grep '^Sig' /proc/self/status > \"$1\"", "sh", status.string()});
    ::sigprocmask(SIG_SETMASK, &keptMask, nullptr);
    ::sigaction(SIGPIPE, &keptPipe, nullptr);
    ::sigaction(SIGXFSZ, &keptSize, nullptr);

    EXPECT_EQ(end.failure(), "");
    std::map<std::string, std::uint64_t> masks;  // of the child, by name
    std::istringstream lines(platform::readWholeFile(status).bytes);
    // Each line is a name and a hexadecimal mask, such as "SigIgn: 0000000000001000". SigQ matches
    // the grep too and holds a pair such as 0/63000, of which stoull reads the part before the
    // slash.
    for (std::string name, mask; lines >> name >> mask;) masks[name] = std::stoull(mask, nullptr, 16);
    // Without this check a missing line would pass unseen, because operator[] below would insert a
    // mask of 0.
    ASSERT_EQ(masks.count("SigIgn:"), 1u);
    // Signal n is bit n - 1 of the mask: SIGPIPE is 13, so an inherited ignore would show as bit
    // 12, 0x1000.
    EXPECT_EQ(masks["SigIgn:"] & (std::uint64_t(1) << (SIGPIPE - 1)), 0u);
    EXPECT_EQ(masks["SigIgn:"] & (std::uint64_t(1) << (SIGXFSZ - 1)), 0u);
    EXPECT_EQ(masks["SigBlk:"], 0u);
}

// A program is looked up in the absolute folders of PATH only, and the file found is the one that
// runs: an empty or relative entry, which would mean the working folder, is passed over, and so is
// a folder or a file that cannot run named like the program. Can-send agrees with the launch.
TEST(CommandLauncher, FindsAndRunsProgramsInAbsolutePathFoldersOnly) {
    testing_support::TestRun run;
    const testing_support::TemporaryFolder root("lookup");
    const fs::path ran = root.path() / "ran";
    // Each script writes the name of its own folder to `ran`, which tells afterwards which copy
    // was run. The unnamed stream closes at the end of its statement; a file still open for
    // writing could not be executed. The script needs only /bin/sh and its built-in printf, so it
    // also runs under the bare PATH values below.
    const auto program = [&](const fs::path& folder, fs::perms perms) {
        fs::create_directories(folder);
        std::ofstream(folder / "xdg-email")
            << "#!/bin/sh\nprintf " << folder.filename().string() << " > '" << ran.string() << "'\n";
        fs::permissions(folder / "xdg-email", perms);
    };
    // This becomes the working folder. It and its bin both hold a program that can run, so
    // following an empty or relative entry would leave "work" or "bin" in `ran`.
    const fs::path work = root.path() / "work";
    program(work, fs::perms::owner_all);
    program(work / "bin", fs::perms::owner_all);
    // A folder usually has its execute bits set, so a lookup that tested only those would take
    // this one for the program.
    fs::create_directories(root.path() / "folder" / "xdg-email");
    program(root.path() / "unrunnable", fs::perms::owner_read | fs::perms::owner_write);
    program(root.path() / "first", fs::perms::owner_all);
    program(root.path() / "second", fs::perms::owner_all);

    const std::string folder = (root.path() / "folder").string(), unrunnable = (root.path() / "unrunnable").string(),
                      first = (root.path() / "first").string(), second = (root.path() / "second").string();
    // In the row folder:unrunnable:second:first, the first entry offers a folder named xdg-email
    // and the next a file without execute permission. Both are passed over, second runs, and first
    // is not reached.
    const struct {
        std::string path;
        std::string found;  // the folder whose program runs, empty for none
    } cases[] = {
        {"", ""},
        {":", ""},
        {"::" + first, "first"},
        {first + ":", "first"},
        {folder + "::" + unrunnable + ":", ""},
        {"bin:" + second, "second"},
        {".:bin:./bin:work", ""},
        {folder + ":" + unrunnable + ":" + second + ":" + first, "second"},
        {second + "/:" + first, "second"},
    };
    const fs::path saved = fs::current_path();
    const char* savedPath = std::getenv("PATH");
    // Copied into a string because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string keptPath = savedPath ? savedPath : "";
    fs::current_path(work);
    // Clears any fixed answer, so that canSendMail below goes by the PATH of each row.
    platform::ServiceRecord::shared().setCanSendMail(std::nullopt);
    for (const auto& c : cases) {
        ::setenv("PATH", c.path.c_str(), 1);
        // Without this, a row in which nothing runs would read the name left by the row before.
        fs::remove(ran);
        // The same PATH is asked three ways, by the lookup, by a launch and by canSendMail, and
        // all three must agree with the row.
        const std::optional<std::string> file = platform::CommandLauncher::findOnPath("xdg-email");
        const platform::CommandEnd end = runToEnd({"xdg-email"});
        const std::string whoRan = fs::exists(ran) ? platform::readWholeFile(ran).bytes : "";
        EXPECT_EQ(whoRan, c.found) << c.path;
        EXPECT_EQ(file.has_value(), !c.found.empty()) << c.path;
        if (file) {
            EXPECT_EQ(fs::path(*file).parent_path().filename(), c.found) << c.path;
        }
        // A file that cannot run counts as not found: the row with only folder and unrunnable
        // gives "No such file or directory", not a permission error.
        EXPECT_EQ(end.failure(), c.found.empty() ? "xdg-email: No such file or directory" : "") << c.path;
        EXPECT_EQ(platform::MailComposeViewController::canSendMail(), !c.found.empty()) << c.path;
    }
    ::setenv("PATH", keptPath.c_str(), 1);
    fs::current_path(saved);
}

// Waiting as the window's loop does, a command that writes much before it fails is heard of as
// soon as it ends: its error output is read as it comes.
TEST(CommandLauncher, ReadsErrorOutputAsItComes) {
    using Clock = std::chrono::system_clock;
    const testing_support::TemporaryFolder folder("much-output");
    const fs::path ended = folder.path() / "ended";
    platform::CommandLauncher launcher;
    std::optional<platform::CommandEnd> end;
    Clock::time_point reportedAt;
    const Clock::time_point launchedAt = Clock::now();
    launcher.launch({"sh", "-c",
                     "head -c 20000000 /dev/zero | tr '\\0' x >&2; printf '\\nno mail client\\n' >&2; "
                     "date +%s%N > \"$1\"; exit 3",
                     "sh", ended.string()},
                    [&](const platform::CommandEnd& e) {
                        end = e;
                        reportedAt = Clock::now();
                    });
    // The script gets to its date line only as fast as its 20 MB are drained from the pipe, so
    // this loop sets its pace. The 60 seconds bound the test if no end is ever reported.
    while (!end && Clock::now() - launchedAt < std::chrono::seconds(60)) {
        launcher.wait(500);
        launcher.poll();
    }
    ASSERT_TRUE(end);
    EXPECT_EQ(end->failure(), "no mail client");
    // date +%s%N prints nanoseconds since the epoch, the count system_clock works from, so the
    // time the script wrote can be compared with the times taken in this process.
    const Clock::time_point endedAt{std::chrono::nanoseconds(std::stoll(platform::readWholeFile(ended).bytes))};
    EXPECT_LT(reportedAt - endedAt, std::chrono::seconds(1));
    EXPECT_LT(endedAt - launchedAt, std::chrono::seconds(8)) << "20 MB read slowly";
}

// Taps on an address whose opener hangs start eight of them at most; a launch past that is
// refused with a line in the log, and a mail handed over then fails with that reason.
TEST(CommandLauncher, RunsAtMostEightCommandsAtOnce) {
    // Keeps what the composer reports. The result stays empty until the call comes, which tells
    // "not called" from Failed.
    struct Delegate : platform::MailComposeViewControllerDelegate {
        std::optional<platform::MailComposeResult> result;
        std::string error;
        void mailComposeControllerDidFinishWithResultError(platform::MailComposeViewController&,
                                                           platform::MailComposeResult r,
                                                           const platform::Error* e) override {
            result = r;
            error = e ? e->description : "";
        }
    };
    testing_support::TestRun run;
    FakePath path;
    // Each script that runs adds one line to `started`, then hangs until `release` exists, so the
    // test decides when places become free.
    const fs::path started = path.file("started"), release = path.file("release");
    const std::string hanging =
        "echo >> '" + started.string() + "'\nwhile [ ! -e '" + release.string() + "' ]; do sleep 0.02; done\n";
    path.addProgram("xdg-open", hanging);
    path.addProgram("xdg-email", hanging);
    platform::CommandLauncher launcher;
    auto& services = platform::ServiceRecord::shared();
    // CommandWaiting::No is needed here: a backend that waited would stay in the first tap, as
    // `release` is created only later.
    services.installBackend(platform::desktopBackend(launcher, platform::CommandWaiting::No));
    const auto refusals = [](const std::string& program) {
        const auto& log = platform::loggedMessages();
        return std::count(log.begin(), log.end(), program + ": not started, 8 outside commands are running already");
    };

    // Eight openers start and hang, and the ninth tap is refused, which gives the one log line
    // expected. The openers still fill all eight places when the mail is sent further down.
    for (int tap = 0; tap < 9; ++tap) services.openURL("https://example.org/channel");
    EXPECT_EQ(refusals("xdg-open"), 1);
    Delegate delegate;
    platform::MailComposeViewController composer;
    composer.setMailComposeDelegate(&delegate);
    composer.setToRecipients({"support@example.org"});
    composer.send();
    launcher.poll();
    EXPECT_EQ(delegate.result, platform::MailComposeResult::Failed);
    EXPECT_EQ(delegate.error, "xdg-email: not started, 8 outside commands are running already");
    EXPECT_EQ(refusals("xdg-email"), 1);
    EXPECT_EQ(platform::loggedMessages().size(), 2u);

    // Creates the empty file and closes it at once, which lets the hanging scripts leave their
    // loops.
    std::ofstream{release};
    // At most 500 waits of 50 ms, about 25 seconds, for the eight scripts to end.
    for (int i = 0; i < 500 && launcher.hasCommands(); ++i) {
        launcher.wait(50);
        launcher.poll();
    }
    EXPECT_FALSE(launcher.hasCommands());
    const std::string lines = platform::readWholeFile(started).bytes;
    // Eight lines for ten launches: neither the ninth tap nor the mail ran its script.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 8);
}

TEST(MailComposer, CanSendAsSetElseWhereXdgEmailIsOnPath) {
    testing_support::TestRun run;
    auto& services = platform::ServiceRecord::shared();
    services.setCanSendMail(true);
    EXPECT_TRUE(platform::MailComposeViewController::canSendMail());
    services.setCanSendMail(false);
    EXPECT_FALSE(platform::MailComposeViewController::canSendMail());

    // With no answer set, PATH decides, and it is searched on each call: below, the answer turns
    // from false to true and back as the program is added and loses its execute permission.
    services.setCanSendMail(std::nullopt);
    FakePath path;
    path.only();
    EXPECT_FALSE(platform::MailComposeViewController::canSendMail());
    path.addProgram("xdg-email", "exit 0\n");
    EXPECT_TRUE(platform::MailComposeViewController::canSendMail());
    fs::permissions(path.file("xdg-email"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(platform::MailComposeViewController::canSendMail());
}

// The script wraps each argument in brackets, so the output shows where one ends and the next
// begins. The body is a single newline, and the address comes last, without an option of its own.
TEST(MailComposer, SendHandsTheMailToXdgEmailAsArguments) {
    FakePath path;
    path.addProgram("xdg-email",
                    "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" + path.file("args").string() + "\"\n");
    auto guide = launchDesktop();
    auto dump = testing_support::runAndDump(*guide, "press informationsAction; press mailAction; wait 0; press send");
    EXPECT_EQ(
        platform::readWholeFile(path.file("args")).bytes,
        std::string("[--utf8][--subject][Cubora Halvor V2 1.2][--body][\n][") + build_settings::supportAddress + "]");
    EXPECT_TRUE(dump["modal"].is_null());
    EXPECT_TRUE(dump["alert"].is_null());
    EXPECT_EQ(dump["sounds"], 3);
}

// The alert shows the command's last error line cleaned as the log cleans it, but on its lines;
// the dump keeps the message as the command wrote it.
TEST(MailComposer, AFailedHandOverEndsWithTheCommandsError) {
    const struct {
        std::string script;
        // The second row gives its length, 22, because the NUL after "no" would otherwise end the
        // string there. In the alert the NUL and the escape become visible as \x00 and \x1b, while
        // the tab stays as it is.
        std::string message, shown;
    } cases[] = {
        {"echo 'xdg-email: no method available for opening mailto:' >&2",
         "xdg-email: no method available for opening mailto:", "xdg-email: no method available for opening mailto:"},
        {"printf 'no\\000 \\033[31mclient\\tat all\\n' >&2", std::string("no\0 \x1b[31mclient\tat all", 22),
         "no\\x00 \\x1b[31mclient\tat all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        FakePath path;
        path.addProgram("xdg-email", c.script + "\nexit 3\n");
        auto guide = launchDesktop();
        guide->run("press informationsAction; press mailAction; wait 0; press send");
        auto dump = guide->dump();
        EXPECT_EQ(dump["alert"]["message"], "Erreur " + c.message);
        EXPECT_TRUE(dump["modal"].is_null());
        ASSERT_NE(guide->alertView(), nullptr);
        EXPECT_EQ(testing_support::alertTexts(*guide->alertView()),
                  (std::vector<std::string>{"Erreur", "Erreur " + c.shown}));
    }
}

// An error line longer than what is kept of the output starts on a whole character.
TEST(MailComposer, ALongErrorLineStartsOnAWholeCharacter) {
    FakePath path;
    path.addProgram("xdg-email",
                    "i=0; while [ $i -lt 4000 ]; do printf '\\342\\202\\254'; i=$((i+1)); done >&2\n"
                    "printf z >&2\nexit 3\n");
    auto guide = launchDesktop();
    guide->run("press informationsAction; press mailAction; wait 0; press send");
    const std::string message = guide->dump()["alert"]["message"];
    // Makes sure that a long tail of the 12001 bytes was kept, so that the comparison below really
    // covers a shortened line.
    ASSERT_GT(message.size(), 4000u);
    // The 8 in the loop stands for "Erreur " (7 bytes) and the final z. A message of 4508 bytes
    // would need 1500 euro signs; one stray byte from a split character would make it 4509, the
    // loop would add one sign more, and the comparison would fail.
    std::string euros;  // three bytes each: the cut falls inside one
    while (euros.size() + 8 < message.size()) euros += "€";
    EXPECT_EQ(message, "Erreur " + euros + "z");
}

// In the window the hand-over does not wait: the composition ends when the command does.
TEST(MailComposer, WithoutWaitingSendIsInactiveUntilTheCommandEnds) {
    FakePath path;
    path.addProgram("xdg-email", "sleep 0.3\necho 'xdg-email: no mail client' >&2\nexit 3\n");
    auto guide = launchDesktop();
    guide->run("press informationsAction; press mailAction; wait 0");
    // Swapped in before the send, so that "press send" returns while xdg-email still sleeps. It
    // uses the guide's own launcher, the one polled below.
    platform::ServiceRecord::shared().installBackend(
        platform::desktopBackend(guide->commandLauncher(), platform::CommandWaiting::No));
    guide->run("press send");
    auto* composer = dynamic_cast<platform::MailComposeViewController*>(guide->modalController());
    ASSERT_NE(composer, nullptr);
    EXPECT_TRUE(composer->isSending());
    EXPECT_THROW(guide->run("press send"), platform::shell::ScriptError);  // inactive meanwhile
    // The end is delivered from poll on this thread, so the composition stays open until this loop
    // has run. The composer pointer is not used after it, as the modal is gone by then.
    while (guide->commandLauncher().hasCommands()) {
        guide->commandLauncher().poll();
        ::usleep(10000);
    }
    auto dump = testing_support::runAndDump(*guide, "");
    EXPECT_EQ(dump["alert"]["message"], "Erreur xdg-email: no mail client");
    EXPECT_TRUE(dump["modal"].is_null());
    // The mail is recorded even though its command failed, and the refused second press added no
    // other.
    EXPECT_EQ(platform::ServiceRecord::shared().sentMails.size(), 1u);
}

// Cancelling closes the composer with no mail recorded, so this test needs no xdg-email script.
TEST(MailComposer, CancelButtonEndsAsCancelledWithoutAlert) {
    auto guide = launchDesktop();
    auto dump = testing_support::runAndDump(*guide, "press informationsAction; press mailAction; wait 0; press cancel");
    EXPECT_TRUE(dump["modal"].is_null());
    EXPECT_TRUE(dump["alert"].is_null());
    EXPECT_EQ(dump["sounds"], 3);
    EXPECT_TRUE(platform::ServiceRecord::shared().sentMails.empty());
}

// Each row is one step short of valid: no composer open, the other kind of composer open, an
// unknown or missing outcome, or no alert showing. In the last row the failed mail raises one
// alert, the first "alert" dismisses it, and the second finds none.
TEST(Script, MailTweetAndAlertCommandsNeedWhatTheyActOn) {
    const char* bad[] = {"mail sent",
                         "press informationsAction; mail sent",
                         "press informationsAction; press mailAction; wait 0; mail delivered",
                         "press informationsAction; press mailAction; wait 0; mail",
                         "press informationsAction; press mailAction; wait 0; tweet send",
                         "press informationsAction; press twitterAction; wait 0; tweet post",
                         "press informationsAction; press twitterAction; wait 0; mail sent",
                         "alert",
                         "press informationsAction; press mailAction; wait 0; mail sent; alert",
                         "press informationsAction; press mailAction; wait 0; mail failed x; alert; alert"};
    for (const char* commands : bad) {
        // Every row gets a freshly launched guide, because the commands before the faulty one
        // change what is on screen.
        auto options = testing_support::headlessOptions();
        options.canSendMail = true;
        auto guide = testing_support::launchGuideWith(options);
        EXPECT_THROW(guide->run(commands), platform::shell::ScriptError) << commands;
    }
}

TEST(PercentEncoding, KeepsOnlyUnreservedAndAskedCharacters) {
    EXPECT_EQ(platform::percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(platform::percentEncode("a b&c=d?e#f/g:h"), "a%20b%26c%3Dd%3Fe%23f%2Fg%3Ah");
    // Encoding goes byte by byte: é is C3 A9 in UTF-8 and gives two escapes with capital digits. A
    // percent sign is escaped too, so encoding a text twice changes it again.
    EXPECT_EQ(platform::percentEncode("é%'"), "%C3%A9%25%27");
    // The second argument names further characters to keep; without it the @ would become %40.
    EXPECT_EQ(platform::percentEncode("x@y.org", "@"), "x@y.org");
}

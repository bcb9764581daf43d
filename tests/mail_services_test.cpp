#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "GuideHarness.h"
#include "TestRun.h"
#include "app/BuildSettings.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/services/ExternalCommand.h"
#include "platform/services/MailComposeViewController.h"
#include "platform/services/ServiceRecord.h"

namespace fs = std::filesystem;

namespace {

// A folder put first on PATH for one test, holding stand-in programs.
class FakePath {
public:
    FakePath() : folder_(fs::temp_directory_path() / ("cubora-path-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        const char* path = std::getenv("PATH");
        saved_ = path ? path : "";
        ::setenv("PATH", (folder_.string() + ":" + saved_).c_str(), 1);
    }
    ~FakePath() {
        ::setenv("PATH", saved_.c_str(), 1);
        fs::remove_all(folder_);
    }
    void addProgram(const std::string& name, const std::string& script) {
        fs::path file = folder_ / name;
        std::ofstream(file) << "#!/bin/sh\n" << script;
        fs::permissions(file, fs::perms::owner_all);
    }
    fs::path file(const std::string& name) const { return folder_ / name; }
    // Only the stand-ins: a program that is not among them is not found.
    void only() { ::setenv("PATH", folder_.c_str(), 1); }

private:
    fs::path folder_;
    std::string saved_;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::unique_ptr<platform::shell::Session> launchDesktop() {
    auto options = testing_support::headlessOptions();
    options.headless = false;  // the desktop services, driven by the script
    options.canSendMail = true;
    return testing_support::launchGuideWith(options);
}

}  // namespace

TEST(ExternalCommand, RunsWithoutAShellAndReportsHowItEnded) {
    EXPECT_EQ(platform::runCommand({"true"}), std::nullopt);
    EXPECT_EQ(platform::runCommand({"false"}), "false ended with status 1");
    EXPECT_EQ(platform::runCommand({"sh", "-c", "echo first >&2; echo 'last line' >&2; exit 3"}), "last line");
    EXPECT_EQ(platform::runCommand({"no-such-program-here"}), "no-such-program-here: No such file or directory");
    // An argument reaches the program as it stands, whatever a shell would make of it.
    const std::string tricky = "$(exit 9); `false` \"q\" 'r' | & ; *";
    EXPECT_EQ(platform::runCommand({"sh", "-c", "printf '%s\\n' \"$1\" >&2; exit 1", "sh", tricky}), tricky);
}

TEST(MailComposer, CanSendAsSetElseWhereXdgEmailIsOnPath) {
    testing_support::TestRun run;
    auto& services = platform::ServiceRecord::shared();
    services.setCanSendMail(true);
    EXPECT_TRUE(platform::MailComposeViewController::canSendMail());
    services.setCanSendMail(false);
    EXPECT_FALSE(platform::MailComposeViewController::canSendMail());

    services.setCanSendMail(std::nullopt);
    FakePath path;
    path.only();
    EXPECT_FALSE(platform::MailComposeViewController::canSendMail());
    path.addProgram("xdg-email", "exit 0\n");
    EXPECT_TRUE(platform::MailComposeViewController::canSendMail());
    fs::permissions(path.file("xdg-email"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(platform::MailComposeViewController::canSendMail());
}

TEST(MailComposer, SendHandsTheMailToXdgEmailAsArguments) {
    FakePath path;
    path.addProgram("xdg-email",
                    "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" + path.file("args").string() + "\"\n");
    auto guide = launchDesktop();
    auto dump = testing_support::runAndDump(*guide, "press informationsAction; press mailAction; wait 0; press send");
    EXPECT_EQ(readFile(path.file("args")), std::string("[--utf8][--subject][Cubora Halvor V2 1.2][--body][\n][") +
                                               build_settings::supportAddress + "]");
    EXPECT_TRUE(dump["modal"].is_null());
    EXPECT_TRUE(dump["alert"].is_null());
    EXPECT_EQ(dump["sounds"], 3);
}

TEST(MailComposer, AFailedHandOverEndsWithTheCommandsError) {
    FakePath path;
    path.addProgram("xdg-email", "echo 'xdg-email: no method available for opening mailto:' >&2\nexit 3\n");
    auto guide = launchDesktop();
    guide->run("press informationsAction; press mailAction; wait 0; press send");
    auto dump = guide->dump();
    EXPECT_EQ(dump["alert"]["message"], "Erreur xdg-email: no method available for opening mailto:");
    EXPECT_TRUE(dump["modal"].is_null());
}

TEST(MailComposer, CancelButtonEndsAsCancelledWithoutAlert) {
    auto guide = launchDesktop();
    auto dump = testing_support::runAndDump(*guide, "press informationsAction; press mailAction; wait 0; press cancel");
    EXPECT_TRUE(dump["modal"].is_null());
    EXPECT_TRUE(dump["alert"].is_null());
    EXPECT_EQ(dump["sounds"], 3);
    EXPECT_TRUE(platform::ServiceRecord::shared().sentMails.empty());
}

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
        auto options = testing_support::headlessOptions();
        options.canSendMail = true;
        auto guide = testing_support::launchGuideWith(options);
        EXPECT_THROW(guide->run(commands), platform::shell::ScriptError) << commands;
    }
}

TEST(PercentEncoding, KeepsOnlyUnreservedAndAskedCharacters) {
    EXPECT_EQ(platform::percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(platform::percentEncode("a b&c=d?e#f/g:h"), "a%20b%26c%3Dd%3Fe%23f%2Fg%3Ah");
    EXPECT_EQ(platform::percentEncode("é%'"), "%C3%A9%25%27");
    EXPECT_EQ(platform::percentEncode("x@y.org", "@"), "x@y.org");
}

#include "platform/shell/ApplicationMain.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/shell/Session.h"
#include "platform/shell/WindowFrontEnd.h"

namespace platform {

namespace {

int fail(const std::string& message, int status) {
    std::cerr << "cubora-guide: " << message << '\n';
    return status;
}

}  // namespace

int UIApplicationMain(int argc, char** argv, const std::optional<std::string>&, const std::string& delegateClassName) {
    shell::Options options;
    CLI::App cli{"Cubora guide"};
    cli.name("cubora-guide");
    std::string canSendMail;
    double scale = 2;
    cli.add_flag("--headless", options.headless, "run without a window, for scripts and tests");
    cli.add_option("--languages", options.languages, "preferred languages, most preferred first (fr,en) or none");
    cli.add_option("--bundle", options.bundle, "folder of pictures, sound and strings tables");
    auto* scaleOption = cli.add_option("--scale", scale,
                                       "pixels per point of the window and of screenshots (unset: the window takes "
                                       "the largest of 2, 1.5 and 1 that fits the display, screenshots 2)")
                            ->check(CLI::Range(1.0, 4.0));
    cli.add_option("--can-send-mail", canSendMail, "whether the mail composer can send")
        ->check(CLI::IsMember({"yes", "no"}));
    auto* script = cli.add_option("--script", options.scriptFile, "file of commands to run after launch");
    auto* commands = cli.add_option("--do", options.commands, "commands to run after launch, separated by ;");
    script->excludes(commands);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (scaleOption->count() > 0) options.scale = scale;
    if (!canSendMail.empty()) options.canSendMail = canSendMail == "yes";

    std::string text;
    if (options.scriptFile) {
        std::ifstream in(*options.scriptFile, std::ios::binary);
        if (!in) return fail("cannot read the script " + *options.scriptFile, 2);
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    } else if (options.commands) {
        text = *options.commands;
    }

    try {
        shell::Session session(options, delegateClassName);
        if (!session.launched()) return fail("the application did not finish launching", 1);
        if (!text.empty()) session.run(text);
        if (!options.headless) return shell::runWindow(session);
        return 0;
    } catch (const shell::ScriptError& error) {
        return fail(error.what(), 2);
    } catch (const std::exception& error) {
        return fail(error.what(), 1);
    }
}

}  // namespace platform

#include "platform/shell/ApplicationMain.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/foundation/Utf8.h"
#include "platform/shell/ScreenPlacement.h"
#include "platform/shell/Script.h"
#include "platform/shell/ScriptFile.h"
#include "platform/shell/Session.h"
#include "platform/shell/WindowFrontEnd.h"

namespace platform {

namespace {

constexpr double largestScale = 4;

std::string scaleNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// "from 0.5 to 4"
std::string scaleRange() {
    return "from " + scaleNumber(shell::ScreenPlacement::smallestScale) + " to " + scaleNumber(largestScale);
}

// The --scale that the text gives: a number of the window's range, else why not.
std::optional<double> parseScale(const std::string& text, std::string& why) {
    double value = 0;
    // NaN fails both comparisons.
    if (CLI::detail::lexical_cast(text, value) && value >= shell::ScreenPlacement::smallestScale &&
        value <= largestScale)
        return value;
    why = "--scale takes a number " + scaleRange() + ", not " + (text.empty() ? "an empty text" : text);
    return std::nullopt;
}

int fail(const shell::Program& program, const std::string& message, int status) {
    std::cerr << program.name << ": " << printableText(message) << '\n';
    return status;
}

// The parser's own message, which quotes the argument it refuses.
std::string parseFailure(const CLI::App* app, const CLI::Error& error) {
    CLI::Error quoted(error.get_name(), printableText(error.what()), error.get_exit_code());
    return CLI::FailureMessage::simple(app, quoted);
}

// The commands that --do and --script take, one to a line, from the script's own table.
std::string commandsHelp() {
    std::string text = "Commands of --do and --script, separated by ; or new lines:\n";
    for (const shell::CommandUsage& command : shell::scriptCommands()) {
        std::string usage = "  " + std::string(command.usage);
        usage.resize(std::max<std::size_t>(usage.size() + 1, 30), ' ');
        text += usage + std::string(command.summary) + "\n";
    }
    text +=
        "Sections, rows and index titles count from 0. \"dump -\" shows each button's action name, as its "
        "\"action\", for press.";
    return text;
}

}  // namespace

int UIApplicationMain(int argc, char** argv, const std::optional<std::string>&, const shell::Program& program) {
    // A closed output is an error to report or a line to drop, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Past the file-size limit a write fails with EFBIG, which a shot or a dump reports.
    std::signal(SIGXFSZ, SIG_IGN);
    // The command launcher starts its children with both at their default action again.
    shell::Options options;
    CLI::App cli{program.description};
    cli.name(program.name);
    cli.failure_message(parseFailure);
    cli.footer(commandsHelp());
    std::string canSendMail;
    std::string scale;
    cli.add_flag("--headless", options.headless, "run without a window, for scripts and tests");
    cli.add_option("--languages", options.languages, "preferred languages, most preferred first (fr,en) or none");
    cli.add_option("--bundle", options.bundle, "folder of pictures, sound and strings tables");
    auto* scaleOption = cli.add_option("--scale", scale,
                                       "pixels per point of the window and of screenshots, " + scaleRange() +
                                           " (unset: the window takes the largest of 2, 1.5 and 1 that fits the "
                                           "display, else the largest below 1 that fits, down to " +
                                           scaleNumber(shell::ScreenPlacement::smallestScale) + "; screenshots 2)")
                            ->type_name("NUMBER");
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
    if (scaleOption->count() > 0) {
        std::string why;
        options.scale = parseScale(scale, why);
        if (!options.scale) return cli.exit(CLI::ValidationError(why));
    }
    if (!canSendMail.empty()) options.canSendMail = canSendMail == "yes";

    try {
        const std::string text =
            options.scriptFile ? shell::readScriptFile(*options.scriptFile) : options.commands.value_or(std::string());
        shell::Session session(options, program);
        if (!session.launched()) return fail(program, "the application did not finish launching", 1);
        if (!text.empty()) session.run(text);
        if (!options.headless) return shell::runWindow(session);
        return 0;
    } catch (const shell::ScriptError& error) {
        return fail(program, error.what(), 2);
    } catch (const std::exception& error) {
        return fail(program, error.what(), 1);
    }
}

}  // namespace platform

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::shell {

class Session;

// One script command: its name, its words after the name, and the rest of its text as written.
struct Command {
    std::string name;
    std::vector<std::string> args;
    std::string rest;
    int line = 0;
    std::string text;
};

// A command as the help lists it: its name, its usage ("row S R") and what it does, in one line.
struct CommandUsage {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
};

// Every command a script takes, from the table the script runs by.
std::vector<CommandUsage> scriptCommands();

// Splits a script at ";" and new lines; blank commands and lines starting with "#" are skipped.
// A control character other than tab, CR and LF throws ScriptError naming its line.
std::vector<Command> parseScript(const std::string& script);

// Runs the commands in order; the first that fails throws ScriptError naming it.
void runScript(Session& session, const std::vector<Command>& commands);

// Argument readers that throw ScriptError naming the command.
double numberArg(const Command& command, size_t index, double min, double max);
int integerArg(const Command& command, size_t index, int min, int max);
void expectArgs(const Command& command, size_t min, size_t max);
// Throws ScriptError "line N: COMMAND: reason", quoting at most 120 characters of the command and
// of the reason, as UTF-8.
[[noreturn]] void commandFailed(const Command& command, const std::string& reason);

}  // namespace platform::shell

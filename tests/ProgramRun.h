#pragma once
// Runs the built program as a user would, with its own arguments, environment and standard output.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "platform/foundation/FileContents.h"

extern char** environ;

namespace testing_support {

// Where the program's standard output goes.
enum class StandardOutput { Captured, Full, Closed };
// Where its standard error goes: to a file, or into a pipe that nobody reads from.
enum class StandardError { Captured, ClosedPipe };

struct ProgramRun {
    int status = -1;  // the exit status; -1 when a signal ended the program
    std::string out;
    std::string err;
};

// The user a test that runs as root becomes, to meet what another user meets: nobody.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
inline OtherUser otherUser() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? OtherUser{nobody->pw_uid, nobody->pw_gid} : OtherUser{65534, 65534};
}
// Makes this process (a child forked for the purpose) that user; false where it cannot.
inline bool becomeUser(const OtherUser& user) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

// The strings as a null-terminated list of the writable strings that posix_spawn takes.
inline std::vector<char*> spawnPointers(std::vector<std::string>& list) {
    std::vector<char*> raw;
    for (auto& item : list) raw.push_back(item.data());
    raw.push_back(nullptr);
    return raw;
}

// This process's environment without the variables of those names.
inline std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (std::find(names.begin(), names.end(), variable.substr(0, variable.find('='))) == names.end())
            variables.push_back(variable);
    }
    return variables;
}

// Runs arguments[0] with the arguments and exactly that environment, and waits for it; its
// standard output and standard error go as `output` and `error` say.
inline ProgramRun runProgram(std::vector<std::string> arguments, std::vector<std::string> environment,
                             StandardOutput output = StandardOutput::Captured,
                             StandardError error = StandardError::Captured) {
    namespace fs = std::filesystem;
    auto argv = spawnPointers(arguments);
    auto envp = spawnPointers(environment);
    static int runs = 0;
    const fs::path stem =
        fs::temp_directory_path() / ("cubora-program-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    const fs::path outFile = stem.string() + ".out", errFile = stem.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == StandardOutput::Captured)
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else if (output == StandardOutput::Full)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addclose(&actions, 1);
    int unread[2] = {-1, -1};
    if (error == StandardError::ClosedPipe && ::pipe2(unread, O_CLOEXEC) == 0) {
        ::close(unread[0]);
        posix_spawn_file_actions_adddup2(&actions, unread[1], 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    pid_t pid = 0;
    ProgramRun run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (unread[1] >= 0) ::close(unread[1]);
    if (spawned != 0) return run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = platform::readWholeFile(outFile).bytes;
    run.err = platform::readWholeFile(errFile).bytes;
    fs::remove(outFile);
    fs::remove(errFile);
    return run;
}

// The program's command line for a headless run with the arguments, on the fixture bundle unless
// they name a bundle.
inline std::vector<std::string> headlessArguments(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {CUBORA_GUIDE_PROGRAM, "--headless"});
    if (std::find(arguments.begin(), arguments.end(), "--bundle") == arguments.end())
        arguments.insert(arguments.end(), {"--bundle", fixtureBundle()});
    return arguments;
}

// This process's environment without its language variables, plus `environment`, whose variables
// take the place of those of the same names.
inline std::vector<std::string> guideEnvironment(const std::vector<std::string>& environment = {}) {
    std::vector<std::string> names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const std::string& variable : environment) names.push_back(variable.substr(0, variable.find('=')));
    std::vector<std::string> variables = environmentWithout(names);
    variables.insert(variables.end(), environment.begin(), environment.end());
    return variables;
}

// Runs the program headless with the arguments and that environment (see above).
inline ProgramRun runGuideProgram(std::vector<std::string> arguments, const std::vector<std::string>& environment = {},
                                  StandardOutput output = StandardOutput::Captured,
                                  StandardError error = StandardError::Captured) {
    return runProgram(headlessArguments(std::move(arguments)), guideEnvironment(environment), output, error);
}

// The lines of the program's standard error that are not lines of its log.
inline std::vector<std::string> nonLogLines(const std::string& err) {
    const std::string logged = guideProgram().name + "[";
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.find(logged) == std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace testing_support

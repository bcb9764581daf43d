/*
 * Runs one program to its end and turns the outcome into an optional error text, blocking the
 * caller meanwhile. The wait loop alternates between asking for the child's state and emptying its
 * error pipe through `drain`; `lastLine` then picks the message. A separate lookup walks PATH
 * without starting anything.
 */
#include "platform/services/ExternalCommand.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// For "a\nb \n" the last character that is not blank is at 2 and the newline before it at 1, so
// the result is "b". Blank text gives an empty string.
std::string lastLine(const std::string& text) {
    auto end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return {};
    auto begin = text.find_last_of('\n', end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(begin, end - begin + 1);
}

// Reads what the pipe holds now; false at its end.
bool drain(int fd, std::string& into) {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // Past the limit the bytes are still read but dropped, so the pipe keeps emptying.
            if (into.size() < 65536) into.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        // An empty pipe that is still open counts as open; other errors count as its end.
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

}  // namespace

std::optional<std::string> runCommand(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].empty()) return "no program to run";
    const std::string& program = arguments[0];

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return program + ": " + std::strerror(errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate on stderr survives exec, while the pipe's own descriptors close there by
    // O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end must be closed too: while it is open, a read never reports the end of
    // the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawnp returns the error number itself, so the text comes from `spawned` and not from
    // errno.
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return program + ": " + std::strerror(spawned);
    }

    // Reads the error output while waiting, so that a talkative program never blocks on a full
    // pipe; a program it started may keep the pipe open, so the end of the pipe is not awaited.
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    std::string errors;
    bool open = true;
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            // -1 marks a child whose status could not be had; the status macros must not be
            // applied to it.
            status = -1;
            break;
        }
        if (open) {
            pollfd wait{pipeFds[0], POLLIN, 0};
            ::poll(&wait, 1, 50);
            // Once the pipe has ended, poll would return at once each time, so the loop sleeps
            // between looks instead.
            open = drain(pipeFds[0], errors);
        } else {
            ::usleep(20000);
        }
    }
    // The child may have written between the last read and its end.
    if (open) drain(pipeFds[0], errors);
    ::close(pipeFds[0]);

    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    // The program's own words come before the status or signal, even where the child was lost.
    if (std::string line = lastLine(errors); !line.empty()) return line;
    if (status == -1) return program + ": lost track of the program";
    if (WIFSIGNALED(status)) return program + " was ended by signal " + std::to_string(WTERMSIG(status));
    return program + " ended with status " + std::to_string(WEXITSTATUS(status));
}

bool isCommandOnPath(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return false;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view folders(path);
    while (true) {
        // With "/bin::/usr/bin" the passes see "/bin", an empty entry and "/usr/bin"; the last
        // finds no colon and takes the whole rest.
        auto colon = folders.find(':');
        std::string folder(folders.substr(0, colon));
        // An empty entry would mean the working folder; it is not searched.
        if (!folder.empty()) {
            std::string file = folder + "/" + std::string(name);
            struct stat info {};
            // Folders can carry execute permission too, hence the test for a regular file.
            if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(file.c_str(), X_OK) == 0)
                return true;
        }
        // This must come before the step below: npos + 1 is 0, which would remove nothing and loop
        // forever.
        if (colon == std::string_view::npos) return false;
        folders.remove_prefix(colon + 1);
    }
}

}  // namespace platform

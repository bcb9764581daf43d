#include "platform/services/CommandLauncher.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/foundation/Log.h"
#include "platform/foundation/TextPieces.h"
#include "platform/foundation/Utf8.h"

extern char** environ;

namespace platform {

namespace {

// How much of the end of a command's error output is kept, to find its last line.
constexpr size_t errorTailBytes = 4096;
// How long waitFor waits between two looks at the child.
constexpr int waitStepMs = 20;
// The longest wait: the end of a child that leaves its error output open is seen no later.
constexpr int longestWaitMs = 50;
// What one read takes from a pipe, and the most that one look reads from it, so that a child that
// writes without end cannot hold its reader.
constexpr size_t readBytes = size_t(1) << 16;
constexpr int readsPerLook = 64;

std::string lastLine(const std::string& text) {
    auto end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return {};
    auto begin = text.find_last_of('\n', end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(begin, end - begin + 1);
}

// Reads what the pipe holds now, keeping the end of it; false at its end or on an error.
bool drain(int fd, std::string& tail) {
    char buffer[readBytes];
    for (int reads = 0; reads < readsPerLook;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            ++reads;
            tail.append(buffer, static_cast<size_t>(n));
            // What is kept starts on a whole character.
            if (tail.size() > 2 * errorTailBytes) tail.erase(0, characterStart(tail, tail.size() - errorTailBytes));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}

// posix_spawn with the signals that this program ignores at their default action and no signal
// blocked: an ignored signal would stay ignored across exec, in the child and all that it starts.
int spawnWithDefaultSignals(pid_t& pid, const char* program, const posix_spawn_file_actions_t& actions,
                            char* const argv[]) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const int spawned = posix_spawn(&pid, program, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return spawned;
}

}  // namespace

std::string CommandEnd::failure() const {
    if (!startError.empty()) return program.empty() ? startError : program + ": " + startError;
    if (succeeded()) return {};
    if (!lastErrorLine.empty()) return lastErrorLine;
    if (signal != 0) return program + " was ended by signal " + std::to_string(signal);
    if (exitStatus) return program + " ended with status " + std::to_string(*exitStatus);
    return program + ": lost track of the program";
}

CommandLauncher::~CommandLauncher() {
    for (Child& child : children_) closePipe(child);
}

CommandLauncher::ChildId CommandLauncher::launch(const std::vector<std::string>& arguments, EndHandler onEnd) {
    Child child;
    child.id = nextId_++;
    child.onEnd = std::move(onEnd);
    child.end.program = arguments.empty() ? std::string() : arguments[0];
    const ChildId id = child.id;
    const auto refuse = [&](std::string why) {
        child.end.startError = std::move(why);
        child.ended = true;
        children_.push_back(std::move(child));
        return id;
    };
    if (child.end.program.empty()) return refuse("no program to run");
    if (running() >= maxRunning) {
        refuse("not started, " + std::to_string(maxRunning) + " outside commands are running already");
        log(children_.back().end.failure());
        return id;
    }
    const std::optional<std::string> file = findOnPath(child.end.program);
    if (!file) return refuse(std::strerror(ENOENT));

    std::vector<std::string> words = arguments;  // posix_spawn takes them as writable strings
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return refuse(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = spawnWithDefaultSignals(pid, file->c_str(), actions, argv.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        child.end.startError = std::strerror(spawned);
        child.ended = true;
    } else {
        ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
        child.errorPipe = pipeFds[0];
        child.end.processId = pid;
    }
    children_.push_back(std::move(child));
    return id;
}

void CommandLauncher::closePipe(Child& child) {
    if (child.errorPipe >= 0) ::close(child.errorPipe);
    child.errorPipe = -1;
}

// A program it started may keep the pipe open after the child ends: the end of the pipe is not
// awaited, only the child's.
void CommandLauncher::collect(Child& child) {
    if (child.ended) return;
    if (child.errorPipe >= 0 && !drain(child.errorPipe, child.errorTail)) closePipe(child);
    int status = 0;
    const pid_t done = ::waitpid(child.end.processId, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) return;
    child.ended = true;
    if (done == child.end.processId) {
        if (WIFEXITED(status)) child.end.exitStatus = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) child.end.signal = WTERMSIG(status);
    }
    if (child.errorPipe >= 0) drain(child.errorPipe, child.errorTail);
    child.end.lastErrorLine = lastLine(child.errorTail);
    child.errorTail.clear();
}

size_t CommandLauncher::running() {
    size_t count = 0;
    for (Child& child : children_) {
        collect(child);
        if (!child.ended) ++count;
    }
    return count;
}

void CommandLauncher::wait(int timeoutMs, int otherFd) {
    std::vector<pollfd> fds;
    std::vector<Child*> readers;
    for (Child& child : children_) {
        if (child.ended) return;
        if (child.errorPipe < 0) continue;
        fds.push_back({child.errorPipe, POLLIN, 0});
        readers.push_back(&child);
    }
    if (otherFd >= 0) fds.push_back({otherFd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), std::min(timeoutMs, longestWaitMs)) <= 0) return;
    for (size_t i = 0; i < readers.size(); ++i) {
        Child& child = *readers[i];
        if (fds[i].revents != 0 && !drain(child.errorPipe, child.errorTail)) closePipe(child);
    }
}

bool CommandLauncher::poll() {
    for (Child& child : children_) collect(child);
    // The handlers may launch more commands: the ended ones leave the list before any is called.
    std::vector<Child> ended;
    for (auto it = children_.begin(); it != children_.end();) {
        if (it->ended) {
            closePipe(*it);
            ended.push_back(std::move(*it));
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
    for (Child& child : ended)
        if (child.onEnd) child.onEnd(child.end);
    return !ended.empty();
}

void CommandLauncher::waitFor(ChildId id) {
    for (;;) {
        auto found = std::find_if(children_.begin(), children_.end(), [id](const Child& c) { return c.id == id; });
        if (found == children_.end()) return;
        wait(waitStepMs);
        poll();
    }
}

std::optional<std::string> CommandLauncher::findOnPath(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    for (std::string_view folder : split(path, ":")) {
        if (folder.empty() || folder.front() != '/') continue;
        std::string file = std::string(folder) + "/" + std::string(name);
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(file.c_str(), X_OK) == 0) return file;
    }
    return std::nullopt;
}

}  // namespace platform

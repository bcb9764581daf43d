#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How an outside command ended.
struct CommandEnd {
    std::string program;
    pid_t processId = 0;  // 0 where it could not be started
    // Why it could not be started; empty where it started.
    std::string startError;
    // Its exit status, where it exited.
    std::optional<int> exitStatus;
    // The signal that ended it, 0 where none did.
    int signal = 0;
    // The last line that is not blank of its error output.
    std::string lastErrorLine;

    bool succeeded() const { return exitStatus == 0; }
    // What went wrong, for a message: the last error line where there is one, else how it ended.
    // Empty where it succeeded.
    std::string failure() const;
};

// Starts outside programs without waiting for them and without a shell: the program is looked up
// in the absolute folders of PATH and started by its full path with the argument list as it
// stands, its input is /dev/null and its error output goes to a pipe of which the last line is
// kept. At most `maxRunning` run at once; a launch past that is refused, with a line in the log.
// The end of each command is reported once, from poll() or waitFor(), and every child that ends
// is reaped. Every child starts with SIGPIPE and SIGXFSZ at their default action and no signal
// blocked. Children still running when the launcher goes are left running on their own; their
// error output is a pipe whose reader has gone, as for any program whose reader goes.
class CommandLauncher {
public:
    using ChildId = std::uint64_t;
    using EndHandler = std::function<void(const CommandEnd&)>;

    static constexpr size_t maxRunning = 8;

    CommandLauncher() = default;
    ~CommandLauncher();
    CommandLauncher(const CommandLauncher&) = delete;
    CommandLauncher& operator=(const CommandLauncher&) = delete;

    // Starts arguments[0] with the whole list as its arguments. `onEnd` is called once when the
    // command ends, from poll() or waitFor(); a command that could not be started, or was
    // refused, ends at once, reported the same way.
    ChildId launch(const std::vector<std::string>& arguments, EndHandler onEnd);
    // Waits until a child writes or closes its error output, `otherFd` (unless -1) has something
    // to read, or `timeoutMs` has passed, and reads what the children wrote. It waits 50 ms at
    // most: a child may end leaving its error output open to a program it started. Returns at once
    // where an end is to be reported; poll() reports it.
    void wait(int timeoutMs, int otherFd = -1);
    // Reads what the children wrote and reports those that have ended; never blocks. Answers
    // whether it reported any.
    bool poll();
    // Blocks until the command has ended and is reported; others that end meanwhile are reported
    // too. Returns at once for a command already reported.
    void waitFor(ChildId child);
    // Whether commands remain to be reported.
    bool hasCommands() const { return !children_.empty(); }

    // The file that runs for the name: the first executable regular file of that name in an
    // absolute folder of PATH. Empty and relative entries, which would mean the working folder,
    // are passed over, and so is a name with a slash.
    static std::optional<std::string> findOnPath(std::string_view name);

private:
    struct Child {
        ChildId id = 0;
        CommandEnd end;
        int errorPipe = -1;
        std::string errorTail;
        bool ended = false;
        EndHandler onEnd;
    };
    static void collect(Child& child);
    static void closePipe(Child& child);
    // Children started and not yet ended, as far as can be told now.
    size_t running();

    std::vector<Child> children_;
    ChildId nextId_ = 1;
};

}  // namespace platform

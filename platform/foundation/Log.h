#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A run's log: one line per message on standard error, in the form
// "2026-12-18 22:57:09.123 program-name[pid:tid] message", and the messages kept, oldest first,
// without the prefix. The message is never a format. On standard error its control characters
// but tab (newline included) are written as escapes ("\x1b") and bytes that are no UTF-8 as
// U+FFFD; the kept message holds the text as it is. A line that standard error does not take
// (closed, full) is dropped.
class Log {
public:
    explicit Log(std::string programName);

    void write(std::string_view message);
    const std::vector<std::string>& messages() const { return messages_; }
    // Tests may silence standard error; messages are still kept.
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::string programName_;
    std::mutex mutex_;
    std::vector<std::string> messages_;
    bool echo_ = true;
};

// Writes to the live run's log; without a live run, only to standard error.
void log(std::string_view message);

// Messages of the live run, oldest first, without the prefix.
const std::vector<std::string>& loggedMessages();

}  // namespace platform

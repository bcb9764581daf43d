/*
 * Turns messages into stamped lines on standard error and keeps the raw text in the live run's
 * log. A message goes through log() to the live run, whose Log stores it and then echoes it, or
 * straight to standard error when no run is live. Both ways end in writeLine, so the lines look
 * the same.
 */
#include "platform/foundation/Log.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/foundation/FileContents.h"
#include "platform/foundation/Run.h"
#include "platform/foundation/Utf8.h"

namespace platform {
namespace {

std::string prefix(const std::string& programName) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // Only the part below the second: 1500 ms since the epoch gives 500, printed as ".500" after
    // the seconds.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char time[48];
    std::snprintf(time, sizeof time, "%s.%03d ", stamp, static_cast<int>(millis));
    char ids[48];
    std::snprintf(ids, sizeof ids, "[%d:%ld] ", static_cast<int>(getpid()), static_cast<long>(syscall(SYS_gettid)));
    return time + programName + ids;
}

void writeLine(const std::string& programName, std::string_view message) {
    // A text cannot drive the terminal: its controls show as escapes, on one line.
    std::string line = prefix(programName);
    line.append(printableText(message));
    line.push_back('\n');
    writeAll(STDERR_FILENO, line);  // a line that cannot be written (the output closed or full) is dropped
}

}  // namespace

Log::Log(std::string programName) : programName_(std::move(programName)) {}

void Log::write(std::string_view message) {
    // Held over both the append and the echo, so that lines from several threads come out in the
    // order they are kept.
    std::lock_guard lock(mutex_);
    messages_.emplace_back(message);
    if (echo_) writeLine(programName_, message);
}

void log(std::string_view message) {
    if (Run* run = Run::live())
        run->log().write(message);
    else
        writeLine(program_invocation_short_name, message);
}

const std::vector<std::string>& loggedMessages() { return Run::current().log().messages(); }

}  // namespace platform

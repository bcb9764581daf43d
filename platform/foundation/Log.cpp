#include "platform/foundation/Log.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/foundation/Utf8.h"

namespace platform {
namespace {

std::mutex logMutex;
std::vector<std::string> messages;
bool echo = true;

std::string prefix() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char line[96];
    std::snprintf(line, sizeof line, "%s.%03d cubora-guide[%d:%ld] ", stamp, static_cast<int>(millis),
                  static_cast<int>(getpid()), static_cast<long>(syscall(SYS_gettid)));
    return line;
}

}  // namespace

void log(std::string_view message) {
    std::lock_guard lock(logMutex);
    messages.emplace_back(message);
    if (echo) {
        // A text cannot drive the terminal: its controls show as escapes, on one line.
        std::string line = prefix();
        line.append(escapeControlCharacters(repairUtf8(message)));
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

const std::vector<std::string>& loggedMessages() { return messages; }

void clearLoggedMessages() {
    std::lock_guard lock(logMutex);
    messages.clear();
}

void setLogEcho(bool on) { echo = on; }

}  // namespace platform

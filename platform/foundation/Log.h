#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One line per call on standard error, "2026-12-18 22:57:09.123 cubora-guide[pid:tid] message".
// The message is never a format. On standard error its control characters but tab (newline
// included) are written as escapes ("\x1b") and bytes that are no UTF-8 as U+FFFD; the
// recorded message keeps the text as it is.
void log(std::string_view message);

// Messages of this run, oldest first, without the prefix.
const std::vector<std::string>& loggedMessages();
void clearLoggedMessages();

// Tests may silence standard error; messages are still recorded.
void setLogEcho(bool echo);

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Runs a program found on PATH with this argument list, without a shell, its input from
// /dev/null, and waits for it to end. Answers nothing when it ends with status 0, else what went
// wrong: the last line of its error output where it wrote one, or how it ended.
std::optional<std::string> runCommand(const std::vector<std::string>& arguments);

// Whether an executable file of that name lies in a folder of PATH.
bool isCommandOnPath(std::string_view name);

}  // namespace platform

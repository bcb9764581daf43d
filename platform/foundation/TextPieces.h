#pragma once
// Cutting text into pieces: trimming its ends, splitting it at separators.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text without the spaces, tabs and carriage returns at its ends.
std::string_view trim(std::string_view text);

// The pieces of the text between any of the separator characters, empty pieces included:
// "a,,b" split at "," gives "a", "", "b", and an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

// The text with its ASCII capitals in lower case; every other byte as it is, whatever the locale.
std::string asciiLowercase(std::string_view text);

}  // namespace platform

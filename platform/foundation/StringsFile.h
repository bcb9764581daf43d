#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class StringsFileError : public std::runtime_error {
public:
    StringsFileError(const std::string& file, int line, const std::string& reason);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

using StringsTable = std::map<std::string, std::string, std::less<>>;

// Parses the `"key" = "value";` format with /* */ and // comments and backslash escapes
// (\" \\ \n \t \r \' \uXXXX). The text must be UTF-8. `file` names the source in errors.
StringsTable parseStringsFile(std::string_view text, const std::string& file);

}  // namespace platform

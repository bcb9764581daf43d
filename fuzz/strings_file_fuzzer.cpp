// Feeds arbitrary bytes to the strings-file parser: it answers a table or a StringsFileError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/foundation/StringsFile.h"
#include "platform/foundation/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto table = platform::parseStringsFile(text, "fuzz.strings");
        for (const auto& [key, value] : table)
            if (!platform::isValidUtf8(key) || !platform::isValidUtf8(value)) __builtin_trap();
    } catch (const platform::StringsFileError& error) {
        if (error.line() < 1) __builtin_trap();
    }
    return 0;
}

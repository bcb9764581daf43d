#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace platform {

// What reading a whole file gave: its bytes, or why it gave none.
struct FileContents {
    enum class Failure { None, CannotRead, IsDirectory, TooLarge };

    std::string bytes;
    Failure failure = Failure::None;
    // The errno of a file that cannot be read.
    int error = 0;

    bool read() const { return failure == Failure::None; }
};

// Reads the whole file as bytes. A regular file larger than maxBytes is refused before it is
// read; a pipe or a device, which tells no size, is read until it gives more than maxBytes.
FileContents readWholeFile(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace platform

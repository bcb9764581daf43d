#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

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

// Writes all the bytes to the descriptor, going on after a short or interrupted write; answers
// 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

// Makes or truncates the file and writes the bytes as its whole content; answers 0, or the errno
// of what failed (opening, writing or closing it).
int writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace platform

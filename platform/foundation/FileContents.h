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

// Writes the bytes as the file's whole content; answers 0, or the errno of what failed. A regular
// file (also through a link) or a new one is written beside its name and renamed over it once
// whole, keeping an old file's owner and permissions, so that a failure leaves the old content;
// a file that its user may not write is refused. A name of one of the process's descriptors
// (/dev/stdout, /proc/self/fd/N, also through links) is written through that descriptor where it
// stands; anything else that exists (a device, a pipe), a file that cannot be renamed over (a
// mount point) and one in a folder that takes no new file are written in place, and a failure
// can leave them cut.
int writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace platform

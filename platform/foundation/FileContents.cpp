#include "platform/foundation/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileContents failed(FileContents::Failure failure, int error = 0) { return {{}, failure, error}; }

}  // namespace

FileContents readWholeFile(const std::string& path, std::size_t maxBytes) {
    using Failure = FileContents::Failure;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return failed(Failure::CannotRead, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return failed(Failure::CannotRead, errno);
    if (S_ISDIR(status.st_mode)) return failed(Failure::IsDirectory);
    if (S_ISREG(status.st_mode) && static_cast<unsigned long long>(status.st_size) > maxBytes)
        return failed(Failure::TooLarge);
    FileContents contents;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(Failure::CannotRead, errno);
        if (got == 0) return contents;
        if (contents.bytes.size() + static_cast<std::size_t>(got) > maxBytes) return failed(Failure::TooLarge);
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int writeWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    const int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) return errno;
    return error;
}

}  // namespace platform

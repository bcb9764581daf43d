#include "platform/foundation/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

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

namespace {

// Makes or truncates the file and writes the bytes into it where it is.
int writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    const int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) return errno;
    return error;
}

// A new file of an unused name in the folder of `target`, named after it, made with O_EXCL so
// that no file or link already there is followed.
int createBeside(const std::filesystem::path& target, mode_t mode, std::string& made, int& fd) {
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + target.filename().string().substr(0, 200) + ".";
        std::uint64_t value = std::uint64_t(entropy()) << 32 | entropy();
        for (int i = 0; i < 8; ++i, value /= letters.size()) name.push_back(letters[value % letters.size()]);
        made = (target.parent_path() / name).string();
        fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Writes the bytes into a new file beside the target and renames it over the target once it is
// whole; a failure removes it. A new file starts with the usual mode under the umask; one that
// replaces an old file starts open to this user alone and takes the old file's owner and
// permissions before its first byte.
int replaceWhole(const std::filesystem::path& target, const struct stat* old, std::string_view bytes) {
    std::string temporary;
    int fd = -1;
    if (const int error = createBeside(target, old ? 0600 : 0666, temporary, fd)) return error;
    if (old) {
        // The old owner and group where this user may give them; else the file is this user's.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) errno = 0;
        ::fchmod(fd, old->st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
    }
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

bool sameFile(const char* one, const char* other) {
    struct stat first {};
    struct stat second {};
    return ::stat(one, &first) == 0 && ::stat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The number of the descriptor that the name stands for, or -1: a name in this process's own
// descriptor folder (/proc/self/fd/N, /dev/fd/N, /dev/stdout), also when reached through links.
int descriptorNamed(const std::string& path) {
    std::filesystem::path name = path;
    for (int link = 0; link < 40; ++link) {  // as many links as the system follows
        const std::filesystem::path parent = name.has_parent_path() ? name.parent_path() : ".";
        const std::unique_ptr<char, decltype(&std::free)> folder(::realpath(parent.c_str(), nullptr), &std::free);
        if (!folder) return -1;
        if (sameFile(folder.get(), "/proc/self/fd") || sameFile(folder.get(), "/proc/thread-self/fd")) {
            const std::string number = name.filename().string();
            int fd = -1;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
            // The folder holds no other names: "01" is not descriptor 1.
            if (error != std::errc() || end != number.data() + number.size() || std::to_string(fd) != number) return -1;
            return fd;
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), text, sizeof text);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof text) return -1;
        const std::filesystem::path target(std::string(text, static_cast<std::size_t>(length)));
        name = target.is_absolute() ? target : folder.get() / target;
    }
    return -1;
}

// Writes through a descriptor that the program was given, where it stands, as standard output
// is written; the program's own ones, which close on exec, are no output of its user's.
int writeToDescriptor(int fd, std::string_view bytes) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC) != 0) return EBADF;
    return writeAll(fd, bytes);
}

}  // namespace

int writeWholeFile(const std::string& path, std::string_view bytes) {
    if (const int fd = descriptorNamed(path); fd >= 0) return writeToDescriptor(fd, bytes);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // A name that does not exist gets a new file; a dangling link, or a name that cannot be
        // looked up, is opened as before, which answers why.
        struct stat link {};
        if (errno != ENOENT || ::lstat(path.c_str(), &link) == 0 || std::filesystem::path(path).filename().empty())
            return writeInPlace(path, bytes);
        return replaceWhole(path, nullptr, bytes);
    }
    if (!S_ISREG(status.st_mode)) return writeInPlace(path, bytes);
    // A file that its user may not write is refused, as opening it to write would be.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    // A link to a regular file stays a link, to the new content.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return errno;
    const int error = replaceWhole(resolved.get(), &status, bytes);
    // A folder that takes no new file still lets a writable file in it be written in place, and
    // so does a file that cannot be renamed over, as a mount point.
    if (error == EACCES || error == EPERM || error == EBUSY || error == EXDEV) return writeInPlace(path, bytes);
    return error;
}

}  // namespace platform

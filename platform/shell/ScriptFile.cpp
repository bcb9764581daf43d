#include "platform/shell/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/foundation/Utf8.h"
#include "platform/shell/Session.h"

namespace platform::shell {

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

}  // namespace

std::string readScriptFile(const std::string& path) {
    const std::string name = repairUtf8(path);
    const auto cannotRead = [&](int error) {
        return ScriptError("cannot read the script " + name + ": " + std::strerror(error));
    };
    const auto tooLarge = [&] {
        return ScriptError("the script " + name + " is larger than " + std::to_string(maxScriptFileSize >> 20) +
                           " MiB");
    };
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) throw cannotRead(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw cannotRead(errno);
    if (S_ISDIR(status.st_mode)) throw ScriptError("the script " + name + " is a directory");
    if (S_ISREG(status.st_mode) && static_cast<unsigned long long>(status.st_size) > maxScriptFileSize)
        throw tooLarge();
    // A pipe or a device tells no size: reading stops as soon as it gives more than the bound.
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw cannotRead(errno);
        if (got == 0) return text;
        if (text.size() + static_cast<std::size_t>(got) > maxScriptFileSize) throw tooLarge();
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace platform::shell

#include "platform/shell/WindowFrontEnd.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Utf8.h"
#include "platform/shell/Session.h"
#include "platform/shell/WindowModule.h"
#include "platform/shell/WindowModuleStamp.h"

// The program's own ELF header, which the linker places in its first loadable segment.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace platform::shell {

namespace {

using ElfHeader = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

template <class T>
bool readAt(std::ifstream& file, std::uint64_t offset, T& value) {
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
}

// What keeps the file from being loaded whole as a shared object of the program's own class,
// byte order and machine, if anything: the loader maps its loadable segments, and a segment
// past the file's end faults when touched.
std::optional<std::string> sharedObjectFault(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    if (error) return "cannot be read (" + error.message() + ")";
    const std::string notShared = "is not a shared object";
    ElfHeader header{};
    if (size < sizeof header) return notShared + " (it has no ELF header)";
    std::ifstream file(path, std::ios::binary);
    if (!readAt(file, 0, header)) return "cannot be read";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return notShared + " (it has no ELF header)";
    const ElfHeader& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA] ||
        header.e_machine != own.e_machine)
        return "is built for another kind of machine";
    if (header.e_type != ET_DYN) return notShared + " (ELF type " + std::to_string(header.e_type) + ")";
    const std::string cutShort = "is cut short (" + std::to_string(size) + " bytes)";
    if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phoff > size ||
        header.e_phnum > (size - header.e_phoff) / sizeof(ProgramHeader))
        return cutShort;
    bool loadable = false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ProgramHeader segment{};
        if (!readAt(file, header.e_phoff + i * sizeof segment, segment)) return "cannot be read";
        if (segment.p_type != PT_LOAD) continue;
        loadable = true;
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) return cutShort;
    }
    if (!loadable) return notShared + " (it has no loadable segment)";
    return std::nullopt;
}

// The loader's reason, without the module's path that it begins with.
std::string loaderError(const std::string& path) {
    const char* reason = dlerror();
    if (!reason) return "no reason given";
    const std::string text = reason;
    return text.starts_with(path + ": ") ? text.substr(path.size() + 2) : text;
}

}  // namespace

int reportNoWindow(const Session& session, const std::string& reason) {
    std::fprintf(stderr, "%s: %s; run it with --headless to use it without a window\n", session.program().name.c_str(),
                 printableText(reason).c_str());
    return 1;
}

int runWindow(Session& session) {
    const std::string path = executableFolder() + "/" + PLATFORM_WINDOW_MODULE;
    const auto refused = [&](const std::string& fault) {
        return reportNoWindow(session, "the window front end " + path + " " + fault);
    };
    if (auto fault = sharedObjectFault(path)) return refused(*fault);
    // Every symbol is bound now, so that a module that does not fit fails here, not mid-run. It
    // stays loaded to the end of the process: the display libraries keep handlers of their own.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return refused("cannot be loaded (" + loaderError(path) + ")");
    const auto* stamp = static_cast<const char*>(dlsym(handle, windowModuleStampName));
    if (!stamp) return refused("is from another build (it has no build stamp)");
    constexpr char ownStamp[] = PLATFORM_WINDOW_MODULE_STAMP;
    if (std::strncmp(stamp, ownStamp, sizeof ownStamp) != 0)
        return refused("is from another build (its build stamp is not the program's)");
    auto entryPoint = reinterpret_cast<WindowModuleEntryPoint>(dlsym(handle, windowModuleEntryPointName));
    if (!entryPoint) return refused("has no entry point (" + loaderError(path) + ")");
    return entryPoint(session);
}

}  // namespace platform::shell

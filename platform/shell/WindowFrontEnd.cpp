#include "platform/shell/WindowFrontEnd.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileContents.h"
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
using NoteHeader = ElfW(Nhdr);

// Larger than any window module, and small enough to be read whole.
constexpr std::size_t maxModuleSize = std::size_t{256} << 20;

// The module's bytes, read only within them.
class ModuleBytes {
public:
    explicit ModuleBytes(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    // Whether [offset, offset + length) lies within the file.
    bool holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size() && length <= size() - offset;
    }
    template <class T>
    T at(std::uint64_t offset) const {
        T value{};
        if (holds(offset, sizeof value)) std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }
    std::string_view view(std::uint64_t offset, std::uint64_t length) const {
        return holds(offset, length) ? bytes_.substr(offset, length) : std::string_view();
    }

private:
    std::string_view bytes_;
};

// Whether [start, start + length) lies within [outerStart, outerStart + outerLength).
bool within(std::uint64_t start, std::uint64_t length, std::uint64_t outerStart, std::uint64_t outerLength) {
    return start >= outerStart && start - outerStart <= outerLength && length <= outerLength - (start - outerStart);
}

// Whether the loader finds the dynamic segment in what a loadable segment maps from the file, at
// the address that the segment gives it.
bool mappedFromTheFile(const ProgramHeader& dynamic, const std::vector<ProgramHeader>& segments) {
    return std::any_of(segments.begin(), segments.end(), [&](const ProgramHeader& load) {
        return load.p_type == PT_LOAD && within(dynamic.p_offset, dynamic.p_filesz, load.p_offset, load.p_filesz) &&
               within(dynamic.p_vaddr, dynamic.p_memsz, load.p_vaddr, load.p_filesz) &&
               dynamic.p_vaddr - load.p_vaddr == dynamic.p_offset - load.p_offset;
    });
}

// What the module's notes say of its build stamp. Each note is its header, then its name and its
// description, each padded to the segment's alignment, 4 or 8.
enum class Stamp { Missing, Own, Other, OutsideTheData };

Stamp buildStamp(const ModuleBytes& file, const std::vector<ProgramHeader>& segments) {
    constexpr std::string_view ownName(windowModuleNoteName, sizeof windowModuleNoteName);
    constexpr std::string_view ownStamp = PLATFORM_WINDOW_MODULE_STAMP;
    Stamp found = Stamp::Missing;
    for (const ProgramHeader& segment : segments) {
        if (segment.p_type != PT_NOTE) continue;
        if (!file.holds(segment.p_offset, segment.p_filesz)) return Stamp::OutsideTheData;
        const std::uint64_t align = segment.p_align == 8 ? 8 : 4;
        const auto padded = [&](std::uint64_t size) { return (size + align - 1) / align * align; };
        const std::uint64_t end = segment.p_offset + segment.p_filesz;
        for (std::uint64_t offset = segment.p_offset; offset < end;) {
            if (end - offset < sizeof(NoteHeader)) return Stamp::OutsideTheData;
            const auto note = file.at<NoteHeader>(offset);
            const std::uint64_t name = offset + sizeof note, description = name + padded(note.n_namesz);
            if (description > end || padded(note.n_descsz) > end - description) return Stamp::OutsideTheData;
            offset = description + padded(note.n_descsz);
            if (note.n_type != windowModuleStampNoteType || file.view(name, note.n_namesz) != ownName) continue;
            if (file.view(description, note.n_descsz) != ownStamp) return Stamp::Other;
            found = Stamp::Own;
        }
    }
    return found;
}

// What keeps the file from being loaded whole as the window module of this build, if anything:
// it must be a shared object of the program's own class, byte order and machine, whose loadable
// segments lie in the file (one past the file's end faults when touched), whose dynamic segment
// lies in what they map, and whose notes carry the program's build stamp. All of it is read from
// the file, before the loader runs any of its code.
std::optional<std::string> moduleFault(const std::string& path) {
    const FileContents contents = readWholeFile(path, maxModuleSize);
    switch (contents.failure) {
        case FileContents::Failure::None: break;
        case FileContents::Failure::CannotRead:
            return "cannot be read (" + std::string(std::strerror(contents.error)) + ")";
        case FileContents::Failure::IsDirectory: return "cannot be read (" + std::string(std::strerror(EISDIR)) + ")";
        case FileContents::Failure::TooLarge:
            return "is too large (over " + std::to_string(maxModuleSize >> 20) + " MiB)";
    }
    const ModuleBytes file(contents.bytes);
    const std::uint64_t size = file.size();
    const std::string notShared = "is not a shared object";
    if (size < sizeof(ElfHeader)) return notShared + " (it has no ELF header)";
    const auto header = file.at<ElfHeader>(0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return notShared + " (it has no ELF header)";
    const ElfHeader& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA] ||
        header.e_machine != own.e_machine)
        return "is built for another kind of machine";
    if (header.e_type != ET_DYN) return notShared + " (ELF type " + std::to_string(header.e_type) + ")";
    const std::string cutShort = "is cut short (" + std::to_string(size) + " bytes)";
    if (header.e_phentsize != sizeof(ProgramHeader) ||
        !file.holds(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ProgramHeader)))
        return cutShort;
    std::vector<ProgramHeader> segments;
    for (unsigned i = 0; i < header.e_phnum; ++i)
        segments.push_back(file.at<ProgramHeader>(header.e_phoff + i * sizeof(ProgramHeader)));
    const auto ofType = [](std::uint32_t type) {
        return [type](const ProgramHeader& segment) { return segment.p_type == type; };
    };
    if (std::none_of(segments.begin(), segments.end(), ofType(PT_LOAD)))
        return notShared + " (it has no loadable segment)";
    for (const ProgramHeader& segment : segments)
        if (segment.p_type == PT_LOAD && !file.holds(segment.p_offset, segment.p_filesz)) return cutShort;
    const auto dynamic = std::find_if(segments.begin(), segments.end(), ofType(PT_DYNAMIC));
    if (dynamic == segments.end()) return notShared + " (it has no dynamic segment)";
    if (!mappedFromTheFile(*dynamic, segments)) return "is damaged (its dynamic segment lies outside its loaded ones)";
    switch (buildStamp(file, segments)) {
        case Stamp::Own: return std::nullopt;
        case Stamp::Missing: return "is from another build (it has no build stamp)";
        case Stamp::Other: return "is from another build (its build stamp is not the program's)";
        case Stamp::OutsideTheData: return "is damaged (its notes lie outside the file's data)";
    }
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
    if (auto fault = moduleFault(path)) return refused(*fault);
    // Every symbol is bound now, so that a module that does not fit fails here, not mid-run. It
    // stays loaded to the end of the process: the display libraries keep handlers of their own.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return refused("cannot be loaded (" + loaderError(path) + ")");
    auto entryPoint = reinterpret_cast<WindowModuleEntryPoint>(dlsym(handle, windowModuleEntryPointName));
    if (!entryPoint) return refused("has no entry point (" + loaderError(path) + ")");
    return entryPoint(session);
}

}  // namespace platform::shell

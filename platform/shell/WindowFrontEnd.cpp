#include "platform/shell/WindowFrontEnd.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Utf8.h"
#include "platform/shell/Session.h"
#include "platform/shell/WindowModule.h"
#include "platform/shell/WindowModuleStamp.h"

// The program's own ELF header, which the linker places in its first loadable segment.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace platform::shell {

namespace {

// Larger than any window module.
constexpr std::uint64_t maxModuleSize = std::uint64_t{256} << 20;

using ElfHandle = std::unique_ptr<Elf, decltype(&elf_end)>;

// Whether [start, start + length) lies within [outerStart, outerStart + outerLength).
bool within(std::uint64_t start, std::uint64_t length, std::uint64_t outerStart, std::uint64_t outerLength) {
    return start >= outerStart && start - outerStart <= outerLength && length <= outerLength - (start - outerStart);
}

// Whether the loader finds the dynamic segment in what a loadable segment maps from the file, at
// the address that the segment gives it.
bool mappedFromTheFile(const GElf_Phdr& dynamic, const std::vector<GElf_Phdr>& segments) {
    return std::any_of(segments.begin(), segments.end(), [&](const GElf_Phdr& load) {
        return load.p_type == PT_LOAD && within(dynamic.p_offset, dynamic.p_filesz, load.p_offset, load.p_filesz) &&
               within(dynamic.p_vaddr, dynamic.p_memsz, load.p_vaddr, load.p_filesz) &&
               dynamic.p_vaddr - load.p_vaddr == dynamic.p_offset - load.p_offset;
    });
}

// What the module's notes say of its build stamp.
enum class Stamp { Missing, Own, Other, OutsideTheFile, Overlapping, RunsPastItsSegment, Unreadable };

// Walks the notes of every note segment as the loader does, 8-aligned where the segment is: each
// note's name and description start at the alignment from the note's start. The segments must lie
// apart in the file, and libelf reads the notes of each alignment as one piece of it (it looks up
// every piece it has read before it reads another), so that the work stays within the file's size.
Stamp buildStamp(Elf* elf, std::uint64_t size, const std::vector<GElf_Phdr>& segments) {
    std::vector<GElf_Phdr> notes;
    for (const GElf_Phdr& segment : segments) {
        if (segment.p_type != PT_NOTE || segment.p_filesz == 0) continue;
        if (!within(segment.p_offset, segment.p_filesz, 0, size)) return Stamp::OutsideTheFile;
        notes.push_back(segment);
    }
    std::sort(notes.begin(), notes.end(),
              [](const GElf_Phdr& a, const GElf_Phdr& b) { return a.p_offset < b.p_offset; });
    for (std::size_t i = 1; i < notes.size(); ++i)
        if (notes[i].p_offset - notes[i - 1].p_offset < notes[i - 1].p_filesz) return Stamp::Overlapping;

    constexpr std::string_view ownName(windowModuleNoteName, sizeof windowModuleNoteName);
    constexpr std::string_view ownStamp = PLATFORM_WINDOW_MODULE_STAMP;
    Stamp found = Stamp::Missing;
    for (const std::uint64_t alignment : {4, 8}) {
        const auto aligned = [&](const GElf_Phdr& note) { return (note.p_align == 8 ? 8 : 4) == alignment; };
        const auto first = std::find_if(notes.begin(), notes.end(), aligned);
        const auto last = std::find_if(notes.rbegin(), notes.rend(), aligned);
        if (first == notes.end()) continue;
        // From an offset that keeps the notes' alignment in the file to the end of the last.
        const std::uint64_t start = first->p_offset / 8 * 8;
        Elf_Data* data =
            elf_getdata_rawchunk(elf, static_cast<std::int64_t>(start), last->p_offset + last->p_filesz - start,
                                 alignment == 8 ? ELF_T_NHDR8 : ELF_T_NHDR);
        if (!data) return Stamp::Unreadable;
        const std::string_view bytes(static_cast<const char*>(data->d_buf), data->d_size);
        for (auto segment = first; segment != notes.end(); ++segment) {
            if (!aligned(*segment)) continue;
            const std::size_t end = segment->p_offset + segment->p_filesz - start;
            GElf_Nhdr note;
            std::size_t name = 0, description = 0;
            for (std::size_t offset = segment->p_offset - start; offset < end;) {
                offset = gelf_getnote(data, offset, &note, &name, &description);
                if (offset == 0 || offset > end) return Stamp::RunsPastItsSegment;
                if (note.n_type != windowModuleStampNoteType || bytes.substr(name, note.n_namesz) != ownName) continue;
                if (bytes.substr(description, note.n_descsz) != ownStamp) return Stamp::Other;
                found = Stamp::Own;
            }
        }
    }
    return found;
}

// What keeps the open file from being loaded whole as the window module of this build, if
// anything: it must be a shared object of the program's own class, byte order and machine, whose
// loadable segments lie in the file (one past the file's end faults when touched), whose dynamic
// segment lies in what they map, and whose notes carry the program's build stamp. All of it is
// read from the file, before the loader runs any of its code.
std::optional<std::string> moduleFault(int fd, std::uint64_t size) {
    const std::string unreadable = "cannot be read as an ELF file (";
    if (elf_version(EV_CURRENT) == EV_NONE) return unreadable + elf_errmsg(-1) + ")";
    const ElfHandle elf(elf_begin(fd, ELF_C_READ, nullptr), &elf_end);
    if (!elf) return unreadable + elf_errmsg(-1) + ")";
    const std::string notShared = "is not a shared object";
    GElf_Ehdr header;
    if (elf_kind(elf.get()) != ELF_K_ELF || !gelf_getehdr(elf.get(), &header))
        return notShared + " (it has no ELF header)";
    const ElfW(Ehdr)& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA] ||
        header.e_machine != own.e_machine)
        return "is built for another kind of machine";
    if (header.e_type != ET_DYN) return notShared + " (ELF type " + std::to_string(header.e_type) + ")";
    const std::size_t entrySize = gelf_fsize(elf.get(), ELF_T_PHDR, 1, EV_CURRENT);
    if (header.e_phentsize != entrySize)
        return "is damaged (its program headers are of " + std::to_string(header.e_phentsize) + " bytes, not " +
               std::to_string(entrySize) + ")";
    std::size_t count = header.e_phnum;
    if (count == PN_XNUM && elf_getphdrnum(elf.get(), &count) != 0)
        return "is damaged (its number of program headers cannot be read)";
    const std::string cutShort = "is cut short (" + std::to_string(size) + " bytes)";
    if (!within(header.e_phoff, std::uint64_t{count} * entrySize, 0, size)) return cutShort;
    std::vector<GElf_Phdr> segments(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!gelf_getphdr(elf.get(), static_cast<int>(i), &segments[i])) return cutShort;
    const auto ofType = [](std::uint32_t type) {
        return [type](const GElf_Phdr& segment) { return segment.p_type == type; };
    };
    if (std::none_of(segments.begin(), segments.end(), ofType(PT_LOAD)))
        return notShared + " (it has no loadable segment)";
    for (const GElf_Phdr& segment : segments)
        if (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz, 0, size)) return cutShort;
    const auto dynamic = std::find_if(segments.begin(), segments.end(), ofType(PT_DYNAMIC));
    if (dynamic == segments.end()) return notShared + " (it has no dynamic segment)";
    if (!mappedFromTheFile(*dynamic, segments)) return "is damaged (its dynamic segment lies outside its loaded ones)";
    switch (buildStamp(elf.get(), size, segments)) {
        case Stamp::Own: return std::nullopt;
        case Stamp::Missing: return "is from another build (it has no build stamp)";
        case Stamp::Other: return "is from another build (its build stamp is not the program's)";
        case Stamp::OutsideTheFile: return "is damaged (its notes lie outside the file's data)";
        case Stamp::Overlapping: return "is damaged (its note segments overlap)";
        case Stamp::RunsPastItsSegment: return "is damaged (a note runs past the end of its segment)";
        case Stamp::Unreadable: return unreadable + elf_errmsg(-1) + ")";
    }
    return std::nullopt;
}

// What a file that is not a regular one is.
std::string kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

// The module's file, opened once, without waiting on a FIFO or taking a terminal: what is checked
// is this open file, and what is loaded is the same file again, through the process's descriptor
// of it, whatever has taken its name in between.
class ModuleFile {
public:
    explicit ModuleFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)), error_(fd_ < 0 ? errno : 0) {}
    ~ModuleFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // What keeps the file from being loaded as the window module of this build, if anything. Only
    // a regular file is read, and only its headers and notes.
    std::optional<std::string> fault() const {
        const auto cannotRead = [](int error) { return "cannot be read (" + std::string(std::strerror(error)) + ")"; };
        if (fd_ < 0) return cannotRead(error_);
        struct stat status {};
        if (::fstat(fd_, &status) != 0) return cannotRead(errno);
        if (!S_ISREG(status.st_mode)) return "is not a regular file (it is " + kindOfFile(status.st_mode) + ")";
        if (static_cast<std::uint64_t>(status.st_size) > maxModuleSize)
            return "is too large (over " + std::to_string(maxModuleSize >> 20) + " MiB)";
        return moduleFault(fd_, static_cast<std::uint64_t>(status.st_size));
    }

    // The name under which the loader opens this same file. It names this process rather than
    // "self", so that a debugger or a symbolizer that reads the loader's list of modules finds it.
    std::string loaderPath() const { return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd_); }
    // Keeps the descriptor open to the end of the process, as long as the loaded module and its
    // name last.
    void keepOpen() { fd_ = -1; }

private:
    int fd_;
    int error_;
};

// The loader's reason, without the path that it begins with.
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

OpenedWindowModule openWindowModule(const std::string& path, const std::function<void()>& afterCheck) {
    ModuleFile file(path);
    if (auto fault = file.fault()) return {nullptr, *fault};
    if (afterCheck) afterCheck();
    // Every symbol is bound now, so that a module that does not fit fails here, not mid-run. It
    // stays loaded to the end of the process: the display libraries keep handlers of their own.
    const std::string loaded = file.loaderPath();
    void* handle = dlopen(loaded.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {nullptr, "cannot be loaded (" + loaderError(loaded) + ")"};
    file.keepOpen();
    auto entryPoint = reinterpret_cast<WindowModuleEntryPoint>(dlsym(handle, windowModuleEntryPointName));
    if (!entryPoint) return {nullptr, "has no entry point (" + loaderError(loaded) + ")"};
    return {entryPoint, {}};
}

int runWindow(Session& session) {
    const std::string path = executableFolder() + "/" + PLATFORM_WINDOW_MODULE;
    const OpenedWindowModule module = openWindowModule(path);
    if (!module.entryPoint) return reportNoWindow(session, "the window front end " + path + " " + module.fault);
    return module.entryPoint(session);
}

}  // namespace platform::shell

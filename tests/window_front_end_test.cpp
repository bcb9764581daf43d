// The window's front end is a module the program opens from its own folder: without a usable
// one (missing, unreadable, cut short or damaged, of another machine or another build) the program
// says so in one line and fails, having run none of its code, and a headless run never needs it.
// A module of its own build opens, whatever notes the toolchain put ahead of its stamp.

#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "ProgramRun.h"
#include "platform/shell/WindowFrontEnd.h"
#include "platform/shell/WindowModule.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // The program's exit status, or -1 from runUnableToRead when the run could not be set up; no
    // case expects -1, so that fails the test.
    int status;
    std::vector<std::string> errors;  // lines of standard error that are no log lines
};

Outcome run(const fs::path& program, std::vector<std::string> arguments) {
    // The common arguments go in front, so the program's path comes first and the caller's own
    // arguments follow the shared ones.
    arguments.insert(arguments.begin(), {program.string(), "--languages", "fr", "--bundle", CUBORA_BUNDLE_DIR});
    const testing_support::ProgramRun run =
        testing_support::runProgram(std::move(arguments), testing_support::environmentWithout({}));
    return {run.status, testing_support::nonLogLines(run.err)};
}

// Runs the program as a user who may not read the module: this one when it may not, else the
// user nobody, to whom root switches in a child that hands back what the run gave.
Outcome runUnableToRead(const fs::path& program, const fs::path& module) {
    if (::access(module.c_str(), R_OK) != 0) return run(program, {});
    int pipe[2];
    if (::pipe(pipe) != 0) return {-1, {"no pipe"}};
    const testing_support::OtherUser nobody = testing_support::otherUser();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (!testing_support::becomeUser(nobody)) ::_exit(1);
        const Outcome outcome = run(program, {});
        std::string text = std::to_string(outcome.status) + "\n";
        for (const std::string& line : outcome.errors) text += line + "\n";
        const bool written = ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, {"the run as user nobody failed"}};
    std::istringstream lines(text);
    Outcome outcome{-1, {}};
    lines >> outcome.status;
    lines.ignore();
    for (std::string line; std::getline(lines, line);) outcome.errors.push_back(line);
    return outcome;
}

// Edits in place each program header of the type in the ELF file's bytes.
void editSegments(std::string& bytes, std::uint32_t type, const std::function<void(ElfW(Phdr) &)>& edit) {
    // The headers are copied out and back with memcpy, because the string's bytes promise no
    // alignment for these structures.
    ElfW(Ehdr) header;
    std::memcpy(&header, bytes.data(), sizeof header);
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        char* at = bytes.data() + header.e_phoff + i * sizeof segment;
        std::memcpy(&segment, at, sizeof segment);
        if (segment.p_type != type) continue;
        edit(segment);
        std::memcpy(at, &segment, sizeof segment);
    }
}

// The alignments of the file's note segments, in the order of its program headers.
std::vector<std::uint64_t> noteAlignments(const fs::path& file) {
    std::string bytes = platform::readWholeFile(file).bytes;
    std::vector<std::uint64_t> alignments;
    editSegments(bytes, PT_NOTE, [&](ElfW(Phdr) & note) { alignments.push_back(note.p_align); });
    return alignments;
}

// A shared library that is no window front end.
fs::path someOtherLibrary() {
    // Asks the dynamic linker which loaded object holds the address of cairo_create, so no library
    // path has to be written down here.
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&cairo_create), &info);
    return info.dli_fname;
}

TEST(WindowFrontEnd, OpensOnlyAUsableModuleAndElseSaysWhyInOneLine) {
    // The folder's name has controls and a byte of no character: the line shows them as escapes.
    const testing_support::TemporaryFolder folder("window-front-end\x1b[31m\x07\xff");
    const fs::path program = folder.path() / "cubora-guide";
    fs::copy_file(CUBORA_GUIDE_PROGRAM, program);
    const fs::path module = folder.path() / "platform-window.so";

    struct Case {
        const char* what;
        std::optional<fs::path> copyOf;
        std::optional<std::string> bytes;  // missing when neither
        std::optional<std::uintmax_t> cutTo;
        std::function<void(std::string&)> edit;  // of the bytes of the copy
        std::string reason;                      // empty for a module that opens
        bool unreadable = false;
        std::function<void(const fs::path&)> place = nullptr;  // puts what is no file in the module's place
    };
    const fs::path own = CUBORA_WINDOW_MODULE;
    // The first bytes of ELF objects of another class or byte order than the program's.
    const auto elfHeader = [](char elfClass, char byteOrder) {
        std::string header(sizeof(Elf64_Ehdr), '\0');
        return header.replace(0, EI_VERSION + 1, std::string(ELFMAG) + elfClass + byteOrder + char(EV_CURRENT));
    };
    const std::string noElf = "is not a shared object (it has no ELF header)";
    const std::string noStamp = "is from another build (it has no build stamp)";
    const std::string notesOutside = "is damaged (its notes lie outside the file's data)";
    const std::string noteRunsPast = "is damaged (a note runs past the end of its segment)";
    const std::string dynamicOutside = "is damaged (its dynamic segment lies outside its loaded ones)";
    const auto segments = [](std::uint32_t type, std::function<void(ElfW(Phdr)&, std::uint64_t size)> edit) {
        return [=](std::string& bytes) {
            editSegments(bytes, type, [&](ElfW(Phdr) & segment) { edit(segment, bytes.size()); });
        };
    };
    // The stamp's note, found by its type and name, claims a description larger than the file.
    const auto stampRunsPastTheFile = [](std::string& bytes) {
        std::string typeAndName(sizeof platform::shell::windowModuleStampNoteType, '\0');
        std::memcpy(typeAndName.data(), &platform::shell::windowModuleStampNoteType, typeAndName.size());
        typeAndName.append(platform::shell::windowModuleNoteName, sizeof platform::shell::windowModuleNoteName);
        const std::size_t at = bytes.find(typeAndName);
        ASSERT_NE(at, std::string::npos);
        const std::uint32_t descriptionSize = 1 << 20;
        std::memcpy(bytes.data() + at - 4, &descriptionSize, sizeof descriptionSize);
    };
    const auto headerSize = [](std::size_t size) {
        return "is damaged (its program headers are of " + std::to_string(size) + " bytes, not " +
               std::to_string(sizeof(ElfW(Phdr))) + ")";
    };
    const auto programHeaderSize = [](std::uint16_t size) {
        return [size](std::string& bytes) {
            std::memcpy(bytes.data() + offsetof(ElfW(Ehdr), e_phentsize), &size, sizeof size);
        };
    };
    // A second note segment over the notes of the first.
    const auto notesTwice = [](std::string& bytes) {
        std::optional<ElfW(Phdr)> first;
        editSegments(bytes, PT_NOTE, [&](ElfW(Phdr) & note) {
            if (!first) first = note;
        });
        editSegments(bytes, PT_GNU_STACK, [&](ElfW(Phdr) & stack) { stack = *first; });
    };
    const fs::path eightAligned = CUBORA_WINDOW_MODULE_WITH_AN_8_ALIGNED_NOTE;
#if defined(__x86_64__)
    ASSERT_EQ(noteAlignments(eightAligned), (std::vector<std::uint64_t>{8, 4}));
#endif
    const Case cases[] = {
        {"missing", {}, {}, {}, {}, "cannot be read (No such file or directory)"},
        {"a FIFO that no one writes to",
         {},
         {},
         {},
         {},
         "is not a regular file (it is a FIFO)",
         false,
         [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link to an endless device",
         {},
         {},
         {},
         {},
         "is not a regular file (it is a character device)",
         false,
         [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a directory",
         {},
         {},
         {},
         {},
         "is not a regular file (it is a directory)",
         false,
         [](const fs::path& at) { fs::create_directory(at); }},
        {"unreadable by its user", own, {}, {}, {}, "cannot be read (Permission denied)", true},
        {"empty", {}, "", {}, {}, noElf},
        {"not a library", {}, "not a library", {}, {}, noElf},
        {"cut within its header", own, {}, 40, {}, noElf},
        {"cut within its program headers", own, {}, 100, {}, "is cut short (100 bytes)"},
        {"cut to 800 bytes", own, {}, 800, {}, "is cut short (800 bytes)"},
        {"cut to 4096 bytes", own, {}, 4096, {}, "is cut short (4096 bytes)"},
        {"cut to 30000 bytes", own, {}, 30000, {}, "is cut short (30000 bytes)"},
        {"of another class of machine",
         {},
         elfHeader(ELFCLASS32, ELFDATA2LSB),
         {},
         {},
         "is built for another kind of machine"},
        {"of another byte order",
         {},
         elfHeader(ELFCLASS64, ELFDATA2MSB),
         {},
         {},
         "is built for another kind of machine"},
        {"whole, with program headers of a smaller size",
         own,
         {},
         {},
         programHeaderSize(sizeof(ElfW(Phdr)) - 8),
         headerSize(sizeof(ElfW(Phdr)) - 8)},
        {"whole, with program headers of a larger size",
         own,
         {},
         {},
         programHeaderSize(sizeof(ElfW(Phdr)) + 8),
         headerSize(sizeof(ElfW(Phdr)) + 8)},
        {"a library of no build", someOtherLibrary(), {}, {}, {}, noStamp},
        {"a library of no build with a constructor", CUBORA_FOREIGN_LIBRARY, {}, {}, {}, noStamp},
        {"a module of another build",
         CUBORA_WINDOW_MODULE_OF_ANOTHER_BUILD,
         {},
         {},
         {},
         "is from another build (its build stamp is not the program's)"},
        {"a module whose notes lie past the file's end",
         own,
         {},
         {},
         segments(PT_NOTE, [](ElfW(Phdr) & note, std::uint64_t size) { note.p_offset = size - note.p_filesz / 2; }),
         notesOutside},
        {"a module whose stamp runs past the file's end", own, {}, {}, stampRunsPastTheFile, noteRunsPast},
        {"a module whose notes are in two segments at once",
         own,
         {},
         {},
         notesTwice,
         "is damaged (its note segments overlap)"},
        {"a module of this build with an 8-aligned note ahead of its stamp", eightAligned, {}, {}, {}, ""},
        {"a module without a dynamic segment",
         own,
         {},
         {},
         segments(PT_DYNAMIC, [](ElfW(Phdr) & dynamic, std::uint64_t) { dynamic.p_type = PT_NULL; }),
         "is not a shared object (it has no dynamic segment)"},
        {"a module whose dynamic segment lies past its loaded ones",
         own,
         {},
         {},
         segments(PT_DYNAMIC,
                  [](ElfW(Phdr) & dynamic, std::uint64_t size) {
                      dynamic.p_offset = size - dynamic.p_filesz;
                      dynamic.p_vaddr = dynamic.p_paddr = size - dynamic.p_filesz;
                  }),
         dynamicOutside},
        {"a module whose dynamic segment is mapped elsewhere than its bytes",
         own,
         {},
         {},
         segments(PT_DYNAMIC, [](ElfW(Phdr) & dynamic, std::uint64_t) { dynamic.p_vaddr += 8; }),
         dynamicOutside},
        {"a module without the entry point",
         CUBORA_WINDOW_MODULE_WITHOUT_ENTRY_POINT,
         {},
         {},
         {},
         "has no entry point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(module);
        if (c.place) c.place(module);
        if (c.copyOf) fs::copy_file(*c.copyOf, module);
        if (c.bytes) std::ofstream(module, std::ios::binary) << *c.bytes;
        if (c.cutTo) fs::resize_file(module, *c.cutTo);
        if (c.edit) {
            std::string bytes = platform::readWholeFile(module).bytes;
            c.edit(bytes);
            std::ofstream(module, std::ios::binary | std::ios::trunc) << bytes;
        }
        if (c.unreadable) fs::permissions(module, fs::perms::none);
        const Outcome outcome = c.unreadable ? runUnableToRead(program, module) : run(program, {});
        for (const std::string& line : outcome.errors)
            EXPECT_EQ(line.find("constructor ran"), std::string::npos) << "the module's code ran before its refusal";
        if (c.reason.empty()) {
            EXPECT_EQ(outcome.status, 42) << "the module's entry point did not run";
            EXPECT_EQ(outcome.errors, std::vector<std::string>{});
        } else {
            EXPECT_EQ(outcome.status, 1);
            ASSERT_EQ(outcome.errors.size(), 1u);
            const std::string& line = outcome.errors.front();
            const std::string named = "the window front end " + fs::temp_directory_path().string() +
                                      "/cubora-window-front-end\\x1b[31m\\x07\xEF\xBF\xBD-";
            for (const std::string& part : {named, "/platform-window.so " + c.reason, std::string("--headless")})
                EXPECT_NE(line.find(part), std::string::npos) << line;
            EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char b) {
                return static_cast<unsigned char>(b) < 0x20;
            })) << line;
        }

        const Outcome headless = run(program, {"--headless", "--do", "press craftAction; wait 0"});
        EXPECT_EQ(headless.status, 0);
        EXPECT_TRUE(headless.errors.empty());
    }
}

// The module is opened once: the file checked is the file loaded, whatever takes its name between
// the check and the load, and a swapped-in library's code never runs.
TEST(WindowFrontEnd, TheModuleLoadedIsTheOneChecked) {
    const testing_support::TemporaryFolder folder("window-module-swap");
    const fs::path module = folder.path() / "platform-window.so", other = folder.path() / "other.so";
    fs::copy_file(CUBORA_WINDOW_MODULE_WITH_AN_8_ALIGNED_NOTE, module);
    bool swapped = false;
    testing::internal::CaptureStderr();
    const platform::shell::OpenedWindowModule opened = platform::shell::openWindowModule(module, [&] {
        fs::copy_file(CUBORA_FOREIGN_LIBRARY, other);
        fs::rename(other, module);
        swapped = true;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(swapped);
    EXPECT_EQ(err.find("constructor ran"), std::string::npos) << err;
    EXPECT_EQ(opened.fault, "");
    ASSERT_NE(opened.entryPoint, nullptr);
    const auto guide = testing_support::launchGuide();
    EXPECT_EQ(opened.entryPoint(*guide), 42);

    // What now has the name is the foreign library, which the check refuses.
    EXPECT_EQ(platform::shell::openWindowModule(module).fault, "is from another build (it has no build stamp)");
}

}  // namespace

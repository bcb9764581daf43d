// The window module's check of a module with 65 000 note segments of empty notes, 4 MB of them:
// lying apart, they are walked once each and the module is refused for want of its stamp; over
// one range, it is refused as damaged before any walk. Either should take a few milliseconds.

#include <benchmark/benchmark.h>

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/foundation/FileContents.h"
#include "platform/shell/WindowFrontEnd.h"

namespace {

namespace fs = std::filesystem;

// A copy of the window module whose own notes are dropped and which has 65 000 program headers
// in all, the rest note segments of empty notes, 60 bytes each and apart, or all over one 4 MB
// range; removed at exit.
class ModuleWithManyNotes {
public:
    explicit ModuleWithManyNotes(bool apart)
        : path_(fs::temp_directory_path() /
                ("cubora-bench-notes-" + std::to_string(::getpid()) + (apart ? "-apart" : "-overlapping") + ".so")) {
        std::string bytes = platform::readWholeFile(CUBORA_WINDOW_MODULE).bytes;
        ElfW(Ehdr) header;
        std::memcpy(&header, bytes.data(), sizeof header);
        std::vector<ElfW(Phdr)> segments(header.e_phnum);
        std::memcpy(segments.data(), bytes.data() + header.e_phoff, segments.size() * sizeof(ElfW(Phdr)));
        for (ElfW(Phdr) & segment : segments)
            if (segment.p_type == PT_NOTE) segment.p_type = PT_NULL;
        bytes.resize((bytes.size() + 7) / 8 * 8);
        const std::uint64_t notes = bytes.size(), count = 65000 - segments.size();
        const std::uint64_t size = apart ? 60 : (std::uint64_t{4} << 20) / 12 * 12;
        bytes.append(apart ? size * count : size, '\0');
        for (std::uint64_t i = 0; i < count; ++i) {
            ElfW(Phdr) note{};
            note.p_type = PT_NOTE;
            note.p_flags = PF_R;
            note.p_offset = notes + (apart ? i * size : 0);
            note.p_filesz = note.p_memsz = size;
            note.p_align = 4;
            segments.push_back(note);
        }
        header.e_phoff = bytes.size();
        header.e_phnum = static_cast<ElfW(Half)>(segments.size());
        bytes.append(reinterpret_cast<const char*>(segments.data()), segments.size() * sizeof(ElfW(Phdr)));
        std::memcpy(bytes.data(), &header, sizeof header);
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~ModuleWithManyNotes() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void BM_CheckOfManyNoteSegments(benchmark::State& state) {
    const bool apart = state.range(0) != 0;
    const ModuleWithManyNotes module(apart);
    const std::string expected =
        apart ? "is from another build (it has no build stamp)" : "is damaged (its note segments overlap)";
    for (auto _ : state) {
        const auto opened = platform::shell::openWindowModule(module.path());
        if (opened.fault != expected) state.SkipWithError(("refused as: " + opened.fault).c_str());
    }
}
BENCHMARK(BM_CheckOfManyNoteSegments)->ArgName("apart")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

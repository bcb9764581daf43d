// The window's front end is a module the program opens from its own folder: without a usable
// one (missing, cut short, of another machine or another build) the program says so in one line
// and fails, and a headless run never needs it.

#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::vector<std::string> errors;  // lines of standard error that are no log lines
};

Outcome run(const fs::path& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {program.string(), "--languages", "fr", "--bundle", CUBORA_BUNDLE_DIR});
    const testing_support::ProgramRun run =
        testing_support::runProgram(std::move(arguments), testing_support::environmentWithout({}));
    return {run.status, testing_support::nonLogLines(run.err)};
}

// A shared library that is no window front end.
fs::path someOtherLibrary() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&cairo_create), &info);
    return info.dli_fname;
}

TEST(WindowFrontEnd, WithoutAUsableModuleTheProgramSaysSoInOneLineAndFails) {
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
        std::string reason;
    };
    const fs::path own = CUBORA_WINDOW_MODULE;
    std::string header32(sizeof(Elf64_Ehdr), '\0');  // an ELF header of a 32-bit object
    header32.replace(0, SELFMAG + 1, ELFMAG "\1");
    const std::string noElf = "is not a shared object (it has no ELF header)";
    const Case cases[] = {
        {"missing", {}, {}, {}, "cannot be read (No such file or directory)"},
        {"empty", {}, "", {}, noElf},
        {"not a library", {}, "not a library", {}, noElf},
        {"cut within its header", own, {}, 40, noElf},
        {"cut within its program headers", own, {}, 100, "is cut short (100 bytes)"},
        {"cut to 800 bytes", own, {}, 800, "is cut short (800 bytes)"},
        {"cut to 4096 bytes", own, {}, 4096, "is cut short (4096 bytes)"},
        {"cut to 30000 bytes", own, {}, 30000, "is cut short (30000 bytes)"},
        {"of another class of machine", {}, header32, {}, "is built for another kind of machine"},
        {"a library of no build", someOtherLibrary(), {}, {}, "is from another build (it has no build stamp)"},
        {"a module of another build",
         CUBORA_WINDOW_MODULE_OF_ANOTHER_BUILD,
         {},
         {},
         "is from another build (its build stamp is not the program's)"},
        {"a module without the entry point", CUBORA_WINDOW_MODULE_WITHOUT_ENTRY_POINT, {}, {}, "has no entry point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(module);
        if (c.copyOf) fs::copy_file(*c.copyOf, module);
        if (c.bytes) std::ofstream(module, std::ios::binary) << *c.bytes;
        if (c.cutTo) fs::resize_file(module, *c.cutTo);
        const Outcome outcome = run(program, {});
        EXPECT_EQ(outcome.status, 1);
        ASSERT_EQ(outcome.errors.size(), 1u);
        const std::string& line = outcome.errors.front();
        const std::string named = "the window front end " + fs::temp_directory_path().string() +
                                  "/cubora-window-front-end\\x1b[31m\\x07\xEF\xBF\xBD-";
        for (const std::string& part : {named, "/platform-window.so " + c.reason, std::string("--headless")})
            EXPECT_NE(line.find(part), std::string::npos) << line;
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char b) { return static_cast<unsigned char>(b) < 0x20; }))
            << line;

        const Outcome headless = run(program, {"--headless", "--do", "press craftAction; wait 0"});
        EXPECT_EQ(headless.status, 0);
        EXPECT_TRUE(headless.errors.empty());
    }
}

}  // namespace

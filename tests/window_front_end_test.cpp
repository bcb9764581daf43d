// The window's front end is a module the program opens from its own folder: without a usable
// one the program says so in one line and fails, and a headless run never needs it.

#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>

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
    const testing_support::TemporaryFolder folder("window-front-end");
    const fs::path program = folder.path() / "cubora-guide";
    fs::copy_file(CUBORA_GUIDE_PROGRAM, program);
    const fs::path module = folder.path() / "platform-window.so";

    struct Case {
        const char* what;
        std::optional<std::string> bytes;
        std::optional<fs::path> copyOf;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", std::nullopt, std::nullopt, "cannot be loaded"},
        {"not a library", "not a library", std::nullopt, "cannot be loaded"},
        {"a library without the entry point", std::nullopt, someOtherLibrary(), "has no entry point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(module);
        if (c.bytes) std::ofstream(module, std::ios::binary) << *c.bytes;
        if (c.copyOf) fs::copy_file(*c.copyOf, module);
        const Outcome outcome = run(program, {});
        EXPECT_EQ(outcome.status, 1);
        ASSERT_EQ(outcome.errors.size(), 1u);
        const std::string& line = outcome.errors.front();
        for (const char* part : {"platform-window.so", c.reason, "--headless"})
            EXPECT_NE(line.find(part), std::string::npos) << line;

        const Outcome headless = run(program, {"--headless", "--do", "press craftAction; wait 0"});
        EXPECT_EQ(headless.status, 0);
        EXPECT_TRUE(headless.errors.empty());
    }
}

}  // namespace

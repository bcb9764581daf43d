// Launch to first frame as a whole process, and frames of the screens drawn in process.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LaunchGuide.h"
#include "platform/render/Handles.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/shell/Session.h"
#include "platform/views/NavigationController.h"
#include "platform/views/TableView.h"
#include "platform/views/Window.h"

extern char** environ;

namespace {

using bench_support::launchGuide;

// Start, build the main menu, render at scale 2, write the PNG, exit.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("guide-bench-" + std::to_string(::getpid()) + ".png")).string();
    const std::string commands = "shot " + shot;
    for (auto _ : state) {
        std::vector<std::string> arguments = {
            CUBORA_GUIDE_PROGRAM, "--headless", "--languages", "fr", "--do", commands};
        std::vector<char*> argv;  // posix_spawn takes writable strings
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::filesystem::remove(shot);
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Frames of the screen on top, after its pictures were decoded once; `scroll` moves the front
// scroll view between frames, turning at either end.
void renderFrames(benchmark::State& state, platform::shell::Session& session, platform::ScrollView* scroll) {
    auto& renderer = platform::render::ScreenRenderer::forThisRun();
    const platform::render::Handle<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
    renderer.renderInto(surface.get(), *session.window(), 2);
    double step = 17;
    for (auto _ : state) {
        if (scroll) {
            const double before = scroll->contentOffset().y;
            scroll->scrollBy(step);
            if (scroll->contentOffset().y == before) step = -step;
        }
        renderer.renderInto(surface.get(), *session.window(), 2);
    }
}

void BM_RenderMainMenu(benchmark::State& state) {
    auto session = launchGuide();
    renderFrames(state, *session, nullptr);
}
BENCHMARK(BM_RenderMainMenu)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_RenderCraftIndexScrolling(benchmark::State& state) {
    auto session = launchGuide();
    session->run("press craftAction; wait 0");
    platform::ScrollView* table = nullptr;
    for (platform::View* v : session->navigationController()->topViewController()->view()->subviews())
        if (auto* found = dynamic_cast<platform::TableView*>(v)) table = found;
    if (!table) {
        state.SkipWithError("the crafting index has no table");
        return;
    }
    renderFrames(state, *session, table);
}
BENCHMARK(BM_RenderCraftIndexScrolling)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

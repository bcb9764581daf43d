// Whole processes from launch to a written shot (the menu, the crafting index), and frames of the
// screens drawn in process.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LaunchGuide.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/services/ServiceRecord.h"
#include "platform/shell/Session.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Screen.h"
#include "platform/views/TableView.h"
#include "platform/views/Window.h"

extern char** environ;

namespace {

using bench_support::launchGuide;

// The program started headless in French with `arguments` after those, and waited for, once
// per iteration. The time that counts is the real one: the work is the child's.
void runWholeProgram(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {CUBORA_GUIDE_PROGRAM, "--headless", "--languages", "fr"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;  // posix_spawn takes writable strings
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (started != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}

// A picture file of this benchmark process, removed at the end.
struct ShotFile {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("guide-bench-" + std::to_string(::getpid()) + ".png")).string();
    ~ShotFile() { std::filesystem::remove(path); }
};

// Start, build the main menu, render at scale 2, write the PNG, exit.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    const ShotFile shot;
    runWholeProgram(state, {"--do", "shot " + shot.path});
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Start, open the French crafting index, render it at scale 2, write the PNG, exit.
void BM_LaunchToCraftIndexShot(benchmark::State& state) {
    const ShotFile shot;
    runWholeProgram(state, {"--scale", "2", "--do", "press craftAction; wait 0; shot " + shot.path});
}
BENCHMARK(BM_LaunchToCraftIndexShot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Frames of the screen on top, after its pictures were decoded once; `scroll` moves the front
// scroll view between frames, turning at either end.
void renderFrames(benchmark::State& state, platform::shell::Session& session, platform::ScrollView* scroll) {
    auto& renderer = platform::render::ScreenRenderer::forThisRun();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
    renderer.renderInto(surface, *session.window(), 2);
    double step = 17;
    for (auto _ : state) {
        if (scroll) {
            const double before = scroll->contentOffset().y;
            scroll->scrollBy(step);
            if (scroll->contentOffset().y == before) step = -step;
        }
        renderer.renderInto(surface, *session.window(), 2);
    }
    cairo_surface_destroy(surface);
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

// Frames of a transition caught at 30 % of its time, at scale range(0), after those of the still
// screen it leaves: "still_ms" is a still frame, "x_still" a moving frame against it.
void renderTransition(benchmark::State& state, const std::string& reach, const std::string& start, double durationMs) {
    using Clock = std::chrono::steady_clock;
    auto session = launchGuide();
    platform::ServiceRecord::shared().setCanSendMail(true);
    session->run(reach);
    const double scale = double(state.range(0));
    auto& renderer = platform::render::ScreenRenderer::forThisRun();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, platform::Screen::pixelWidth(scale),
                                                          platform::Screen::pixelHeight(scale));
    renderer.renderInto(surface, *session->window(), scale);
    constexpr int stillFrames = 50;
    const Clock::time_point stillStart = Clock::now();
    for (int i = 0; i < stillFrames; ++i) renderer.renderInto(surface, *session->window(), scale);
    const double stillMs = std::chrono::duration<double, std::milli>(Clock::now() - stillStart).count() / stillFrames;

    session->run(start);
    auto& clock = platform::AnimationClock::shared();
    clock.advance(durationMs * 0.3);
    if (!clock.hasAnimations()) {
        state.SkipWithError("nothing moves");
        cairo_surface_destroy(surface);
        return;
    }
    renderer.renderInto(surface, *session->window(), scale);
    const Clock::time_point movingStart = Clock::now();
    for (auto _ : state) renderer.renderInto(surface, *session->window(), scale);
    const double movingMs = std::chrono::duration<double, std::milli>(Clock::now() - movingStart).count() /
                            double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["still_ms"] = stillMs;
    state.counters["x_still"] = movingMs / stillMs;
    cairo_surface_destroy(surface);
}

void atEachScale(benchmark::internal::Benchmark* frames) {
    frames->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The main menu's push of the crafting index.
void BM_PushFrame(benchmark::State& state) {
    renderTransition(state, "", "press craftAction", platform::AnimationClock::pushDurationMs);
}
BENCHMARK(BM_PushFrame)->Apply(atEachScale);

// The information screen's flip to the mail composer.
void BM_FlipFrame(benchmark::State& state) {
    renderTransition(state, "press informationsAction; wait 0", "press mailAction",
                     platform::AnimationClock::modalDurationMs);
}
BENCHMARK(BM_FlipFrame)->Apply(atEachScale);

}  // namespace

BENCHMARK_MAIN();

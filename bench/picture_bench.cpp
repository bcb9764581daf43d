// Frames of the main menu whose background is a picture larger than the decoded-picture budget
// (2200 x 2200 pixels): the first frame decodes it, the frames after draw the copy kept at the
// size it is drawn. Ten frames should cost at most twice one.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LaunchGuide.h"
#include "platform/render/Handles.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/views/Window.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* menuBackground = "8D27A294-BE43-4C0A-BD97-3B85D188C7D2.png";

// A copy of the bundle whose menu background is a 2200 x 2200 picture, made once and removed at
// exit.
struct LargeBackgroundBundle {
    fs::path folder = fs::temp_directory_path() / ("cubora-bench-large-" + std::to_string(::getpid()));

    LargeBackgroundBundle() {
        fs::remove_all(folder);
        fs::copy(CUBORA_BUNDLE_DIR, folder, fs::copy_options::recursive);
        using platform::render::Handle;
        const Handle<cairo_surface_t> picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2200, 2200));
        const Handle<cairo_t> cr(cairo_create(picture.get()));
        const Handle<cairo_pattern_t> gradient(cairo_pattern_create_linear(0, 0, 2200, 2200));
        cairo_pattern_add_color_stop_rgb(gradient.get(), 0, 0.2, 0.3, 0.1);
        cairo_pattern_add_color_stop_rgb(gradient.get(), 1, 0.5, 0.35, 0.2);
        cairo_set_source(cr.get(), gradient.get());
        cairo_paint(cr.get());
        cairo_surface_write_to_png(picture.get(), (folder / menuBackground).c_str());
    }
    ~LargeBackgroundBundle() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const fs::path& largeBackgroundBundle() {
    static const LargeBackgroundBundle bundle;
    return bundle.folder;
}

// Each iteration starts with no picture decoded and draws state.range(0) frames of the menu.
void BM_MenuFramesWithALargeBackground(benchmark::State& state) {
    auto session = bench_support::launchGuide(largeBackgroundBundle().string());
    auto& renderer = platform::render::ScreenRenderer::forThisRun();
    const platform::render::Handle<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
    std::size_t decodes = 0;
    for (auto _ : state) {
        renderer.pictures().clear();
        const std::size_t before = renderer.pictures().decodes();
        for (int frame = 0; frame < state.range(0); ++frame) renderer.renderInto(surface.get(), *session->window(), 2);
        decodes += renderer.pictures().decodes() - before;
    }
    state.counters["decodes"] = benchmark::Counter(static_cast<double>(decodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MenuFramesWithALargeBackground)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

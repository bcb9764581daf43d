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
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2200, 2200);
        cairo_t* cr = cairo_create(picture);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 2200, 2200);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.2, 0.3, 0.1);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.5, 0.35, 0.2);
        cairo_set_source(cr, gradient);
        cairo_paint(cr);
        cairo_pattern_destroy(gradient);
        cairo_destroy(cr);
        cairo_surface_write_to_png(picture, (folder / menuBackground).c_str());
        cairo_surface_destroy(picture);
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
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
    std::size_t decodes = 0;
    for (auto _ : state) {
        renderer.pictures().clear();
        const std::size_t before = renderer.pictures().decodes();
        for (int frame = 0; frame < state.range(0); ++frame) renderer.renderInto(surface, *session->window(), 2);
        decodes += renderer.pictures().decodes() - before;
    }
    state.counters["decodes"] = benchmark::Counter(static_cast<double>(decodes), benchmark::Counter::kAvgIterations);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_MenuFramesWithALargeBackground)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

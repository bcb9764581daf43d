// The guide's screens one by one (build and render, pictures already decoded), the whole walk
// rendering each screen once, and the walk's peak memory.

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <sys/resource.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GuideWalk.h"
#include "LaunchGuide.h"
#include "app/ContactViewController.h"
#include "app/IndexScreens.h"
#include "app/WebPages.h"
#include "platform/render/Handles.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/shell/Session.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

namespace {

using bench_support::launchGuide;
using platform::shell::Session;

// How to reach a screen from the menu: the commands before the last, and the last, which opens it.
struct Road {
    std::vector<std::string> before;
    std::string opens;
    std::function<void(Session&)> push;  // for the screens no command reaches
};

std::map<std::string, Road> allRoads() {
    auto guide = launchGuide();
    std::map<std::string, Road> roads;
    for (auto& [cls, commands] : testing_support::walkGuide(*guide)) {
        if (commands.empty()) continue;  // the menu, where every benchmark starts
        std::string opens = commands.back();
        commands.pop_back();
        roads[cls] = Road{commands, opens, {}};
    }
    auto pushed = [](auto make) {
        return [make](Session& s) { s.navigationController()->pushViewController(make(), true); };
    };
    roads["ContactView"] = Road{{}, "", pushed([] { return std::make_unique<ContactViewController>(); })};
    roads["MailView"] = Road{{}, "", pushed([] { return std::make_unique<MailViewController>(); })};
    roads["TwitterView"] = Road{{}, "", pushed([] { return std::make_unique<TwitterViewController>(); })};
    roads["CraftEngView"] = Road{{}, "", pushed([] { return std::make_unique<CraftEngViewController>(); })};
    roads["MobsEngView"] = Road{{}, "", pushed([] { return std::make_unique<MobsEngViewController>(); })};
    roads["YouTubeView"] = Road{{}, "", pushed([] { return std::make_unique<YouTubeViewController>(); })};
    return roads;
}

// Push the screen (its controller builds it), render it at scale 2, go back.
void screen(benchmark::State& state, Road road) {
    auto guide = launchGuide();
    for (const auto& command : road.before) guide->run(command + "; wait 0");
    auto& renderer = platform::render::ScreenRenderer::forThisRun();
    const platform::render::Handle<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
    auto open = [&] {
        if (road.push)
            road.push(*guide);
        else
            guide->run(road.opens);
        guide->run("wait 0");
    };
    open();
    renderer.renderInto(surface.get(), *guide->window(), 2);  // decodes its pictures once
    guide->run("back; wait 0");
    for (auto _ : state) {
        open();
        renderer.renderInto(surface.get(), *guide->window(), 2);
        guide->run("back; wait 0");
    }
}

// The whole walk from a fresh launch, rendering each screen it opens once at scale 2.
void BM_WalkRenderingEachScreenOnce(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        auto guide = launchGuide();
        auto& renderer = platform::render::ScreenRenderer::forThisRun();
        const platform::render::Handle<cairo_surface_t> surface(
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
        auto roads = testing_support::walkGuide(
            *guide, [&](Session&) { renderer.renderInto(surface.get(), *guide->window(), 2); });
        state.counters["screens"] = static_cast<double>(roads.size());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peakKb = usage.ru_maxrss;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_WalkRenderingEachScreenOnce)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// The screens are found by walking the guide, after every class has registered itself.
int main(int argc, char** argv) {
    for (auto& [cls, road] : allRoads())
        benchmark::RegisterBenchmark(("BM_Screen/" + cls).c_str(), screen, road)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

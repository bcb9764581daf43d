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

#include "app/ContactViewController.h"
#include "app/IndexScreens.h"
#include "app/WebPages.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/shell/Session.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

namespace {

using json = nlohmann::ordered_json;
using platform::shell::Session;

std::unique_ptr<Session> launch() {
    platform::shell::Options options;
    options.headless = true;
    options.languages = "fr";
    options.bundle = CUBORA_BUNDLE_DIR;
    options.echoLog = false;
    return std::make_unique<Session>(options);
}

// How to reach a screen from the menu: the commands before the last, and the last, which opens it.
struct Road {
    std::vector<std::string> before;
    std::string opens;
    std::function<void(Session&)> push;  // for the screens no command reaches
};

void collect(const json& element, std::vector<std::string>& commands) {
    if (element.value("kind", "") == "Button" && element["action"].is_string())
        commands.push_back("press " + element["action"].get<std::string>());
    if (element.value("kind", "") == "TableView") {
        const auto& sections = element["sections"];
        for (size_t s = 0; s < sections.size(); ++s)
            for (size_t r = 0; r < sections[s]["rows"].size(); ++r)
                commands.push_back("row " + std::to_string(s) + " " + std::to_string(r));
    }
    if (element.contains("subviews"))
        for (const auto& child : element["subviews"]) collect(child, commands);
}

// Every screen that a push opens, by class, with the road to it; `render` draws each one once.
void discover(Session& guide, std::vector<std::string>& road, std::map<std::string, Road>& roads,
              const std::function<void()>& render) {
    json here = guide.dump();
    std::vector<std::string> commands;
    collect(here["top"], commands);
    if (here["navigation"]["bar"]["right"].is_string()) commands.push_back("bar right");
    size_t height = here["navigation"]["stack"].size();
    for (const auto& command : commands) {
        guide.run(command + "; wait 0");
        platform::NavigationController* nav = guide.navigationController();
        if (nav->viewControllers().size() > height) {
            std::string cls(nav->topViewController()->view()->className());
            if (render) render();
            if (!roads.count(cls)) {
                roads[cls] = Road{road, command, {}};
                road.push_back(command);
                discover(guide, road, roads, render);
                road.pop_back();
            }
            guide.run("back; wait 0");
        }
        if (platform::ViewController* modal = guide.modalController())
            guide.run(modal->className() == "TweetComposeViewController" ? "tweet cancel; wait 0"
                                                                         : "mail cancelled; wait 0");
    }
}

std::map<std::string, Road> allRoads() {
    auto guide = launch();
    std::vector<std::string> road;
    std::map<std::string, Road> roads;
    discover(*guide, road, roads, {});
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
    auto guide = launch();
    for (const auto& command : road.before) guide->run(command + "; wait 0");
    auto& renderer = platform::render::ScreenRenderer::forThisRun();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
    auto open = [&] {
        if (road.push)
            road.push(*guide);
        else
            guide->run(road.opens);
        guide->run("wait 0");
    };
    open();
    renderer.renderInto(surface, *guide->window(), 2);  // decodes its pictures once
    guide->run("back; wait 0");
    for (auto _ : state) {
        open();
        renderer.renderInto(surface, *guide->window(), 2);
        guide->run("back; wait 0");
    }
    cairo_surface_destroy(surface);
}

// The whole walk from a fresh launch, rendering each screen it opens once at scale 2.
void BM_WalkRenderingEachScreenOnce(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        auto guide = launch();
        auto& renderer = platform::render::ScreenRenderer::forThisRun();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
        auto render = [&] { renderer.renderInto(surface, *guide->window(), 2); };
        render();
        std::vector<std::string> road;
        std::map<std::string, Road> roads;
        discover(*guide, road, roads, render);
        cairo_surface_destroy(surface);
        state.counters["screens"] = static_cast<double>(roads.size() + 1);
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

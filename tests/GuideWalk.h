#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/shell/Session.h"
#include "platform/views/NavigationController.h"
#include "platform/views/View.h"
#include "platform/views/ViewController.h"

// Walks the whole guide headless, for the tests and the benchmarks alike.
namespace testing_support {

// The commands that lead from the first screen to a screen, the last of which opens it.
using Road = std::vector<std::string>;

namespace walk_detail {

using json = nlohmann::ordered_json;

inline void collectCommands(const json& element, std::vector<std::string>& commands) {
    if (element.value("kind", "") == "Button" && element["action"].is_string())
        commands.push_back("press " + element["action"].get<std::string>());
    if (element.value("kind", "") == "TableView") {
        const json& sections = element["sections"];
        for (size_t s = 0; s < sections.size(); ++s)
            for (size_t r = 0; r < sections[s]["rows"].size(); ++r)
                commands.push_back("row " + std::to_string(s) + " " + std::to_string(r));
    }
    if (element.contains("subviews"))
        for (const json& child : element["subviews"]) collectCommands(child, commands);
}

// Ends what a command presented over the stack: its sheet, then the alert that may follow.
inline void endPresented(platform::shell::Session& guide) {
    if (platform::ViewController* sheet = guide.modalController())
        guide.run(sheet->className() == "TweetComposeViewController" ? "tweet cancel; wait 0"
                                                                     : "mail cancelled; wait 0");
    if (guide.alertView()) guide.run("alert; wait 0");
}

inline size_t stackHeight(const platform::shell::Session& guide) {
    return guide.navigationController()->viewControllers().size();
}
inline std::string topClass(const platform::shell::Session& guide) {
    return std::string(guide.navigationController()->topViewController()->view()->className());
}

inline void walkFrom(platform::shell::Session& guide, Road& road, std::map<std::string, Road>& roads,
                     const std::function<void(platform::shell::Session&)>& shown) {
    const json here = guide.dump();
    std::vector<std::string> commands;
    collectCommands(here["top"], commands);
    if (here["navigation"]["bar"]["right"].is_string()) commands.push_back("bar right");
    const size_t height = stackHeight(guide);
    for (const std::string& command : commands) {
        guide.run(command + "; wait 0");
        if (stackHeight(guide) > height) {
            if (shown) shown(guide);
            road.push_back(command);
            if (roads.emplace(topClass(guide), road).second) walkFrom(guide, road, roads, shown);
            road.pop_back();
            guide.run("back; wait 0");
        }
        endPresented(guide);
        if (stackHeight(guide) != height) throw std::runtime_error("the guide did not come back from: " + command);
    }
}

}  // namespace walk_detail

// Walks the guide from the screen on top: on every screen, presses each button that has an
// action, the bar's right button and each table row; where that pushes a screen, `shown` sees
// the session showing it, and a screen of a class not met before is walked in turn. It then goes
// back, and ends any sheet or alert a command presented. Answers the road to each class of screen
// walked, by the class of its view, the first screen's road empty; `shown` sees the first screen
// too. Throws std::runtime_error, naming the command, when a command leaves another screen on top.
inline std::map<std::string, Road> walkGuide(platform::shell::Session& guide,
                                             const std::function<void(platform::shell::Session&)>& shown = {}) {
    std::map<std::string, Road> roads{{walk_detail::topClass(guide), {}}};
    if (shown) shown(guide);
    Road road;
    walk_detail::walkFrom(guide, road, roads, shown);
    return roads;
}

}  // namespace testing_support

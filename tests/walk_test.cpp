// Walks the whole guide headless: every button and bar button of every screen, every row of
// every index and back, reading each dump.
#include <gtest/gtest.h>

#include <malloc.h>

#include <set>
#include <string>

#include "GuideHarness.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CUBORA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CUBORA_ASAN 1
#endif
#ifdef CUBORA_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using json = nlohmann::ordered_json;

namespace {

struct WalkStats {
    std::set<std::string> classes;
    int screens = 0;
};

void collectActions(const json& element, std::vector<std::string>& actions) {
    if (element.value("kind", "") == "Button" && element["action"].is_string()) actions.push_back(element["action"]);
    if (element.contains("subviews"))
        for (const auto& child : element["subviews"]) collectActions(child, actions);
}

const json* findTable(const json& element) {
    if (element.value("kind", "") == "TableView") return &element;
    if (element.contains("subviews"))
        for (const auto& child : element["subviews"])
            if (const json* found = findTable(child)) return found;
    return nullptr;
}

void endModal(platform::shell::Session& guide, const json& dump) {
    if (dump["modal"].is_object()) {
        std::string kind = dump["modal"]["kind"];
        guide.run(kind == "TweetSheet" ? "tweet cancel" : "mail cancelled");
    }
    if (guide.dump()["alert"].is_object()) guide.run("alert");
}

void walk(platform::shell::Session& guide, WalkStats& stats, int depth) {
    json here = guide.dump();
    ASSERT_TRUE(here["top"].is_object());
    stats.classes.insert(here["top"]["class"].get<std::string>());
    ++stats.screens;
    size_t height = here["navigation"]["stack"].size();
    auto step = [&](const std::string& command) {
        guide.run(command + "; wait 0");
        json after = guide.dump();
        if (after["navigation"]["stack"].size() > height) {
            if (depth < 3)
                walk(guide, stats, depth + 1);
            else
                stats.classes.insert(guide.dump()["top"]["class"].get<std::string>());
            guide.run("back; wait 0");
        }
        endModal(guide, guide.dump());
        ASSERT_EQ(guide.dump()["navigation"]["stack"].size(), height) << command;
    };
    std::vector<std::string> actions;
    collectActions(here["top"], actions);
    for (const auto& action : actions) step("press " + action);
    if (here["navigation"]["bar"]["right"].is_string()) step("bar right");
    if (const json* table = findTable(here["top"])) {
        const auto& sections = (*table)["sections"];
        for (size_t s = 0; s < sections.size(); ++s)
            for (size_t r = 0; r < sections[s]["rows"].size(); ++r)
                step("row " + std::to_string(s) + " " + std::to_string(r));
    }
}

WalkStats walkGuide(const char* languages) {
    auto guide = testing_support::launchGuide(languages, std::string(CUBORA_BUNDLE_DIR));
    WalkStats stats;
    walk(*guide, stats, 0);
    return stats;
}

size_t allocatedBytes() {
#ifdef CUBORA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST(Walk, EveryScreenOpensAndComesBackInEachLanguage) {
    for (const char* languages : {"fr", "en", "none"}) {
        WalkStats stats = walkGuide(languages);
        EXPECT_GT(stats.screens, 1) << languages;
        EXPECT_TRUE(stats.classes.count("MenuView")) << languages;
        EXPECT_TRUE(stats.classes.count("BientotView")) << languages;
    }
}

TEST(Walk, TenWalksLeaveMemoryWhereOneLeftIt) {
    walkGuide("fr");
    size_t afterOne = allocatedBytes();
    for (int i = 0; i < 9; ++i) walkGuide("fr");
    size_t afterTen = allocatedBytes();
    EXPECT_LT(afterTen, afterOne + 512 * 1024) << "after one walk " << afterOne << ", after ten " << afterTen;
}

// Walks the whole guide headless: every button and bar button of every screen, every row of
// every index and back, and checks what the walk reached against the page tables.
#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "GuideWalk.h"
#include "platform/foundation/Image.h"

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

// Walks the guide launched in `languages` with the build's bundle; answers the road to each class.
std::map<std::string, testing_support::Road> walkIn(const char* languages,
                                                    const std::function<void(platform::shell::Session&)>& shown = {}) {
    auto guide = testing_support::launchGuide(languages, std::string(CUBORA_BUNDLE_DIR));
    return testing_support::walkGuide(*guide, shown);
}

std::set<std::string> classesWalked(const char* languages) {
    std::set<std::string> classes;
    for (const auto& [viewClass, road] : walkIn(languages)) classes.insert(viewClass);
    return classes;
}

// The view class of every page pair that the tables define, and of the screens written by hand,
// less the pages that no screen opens.
std::set<std::string> pagesOfTheTables() {
    std::set<std::string> views = {"MenuView", "MenunextView", "BientotView", "InformationsView"};
#define ITEM_PAGE_ROW(Stem, ...) views.insert(#Stem "View");
#include "items/ItemPages.def"
#define CREATURE_PAGE_ROW(Stem, ...) views.insert(#Stem "View");
#include "mobs/CreaturePages.def"
#define ENCHANTMENT_PAGE_ROW(Stem, ...) views.insert(#Stem "View");
#include "enchantments/EnchantmentPages.def"
#define POTION_PAGE_ROW(Stem, ...) views.insert(#Stem "View");
#include "potions/PotionPages.def"
#define GUIDE_PAGE_ROW(Stem, ...) views.insert(#Stem "View");
#include "guides/GuidePages.def"
#define WEB_PAGE_ROW(Stem, ...) views.insert(#Stem "View");
#include "app/WebPages.def"
#define INDEX_SCREEN_ROW(Stem, ...) views.insert(#Stem "View");
#include "app/IndexScreens.def"
    for (const char* unreached : {"MailView", "TwitterView", "YouTubeView"}) views.erase(unreached);
    return views;
}

// The pictures of a screen's tree that the bundle did not give: image views by the dump's
// "loaded", button backgrounds by asking the bundle for them.
void collectMissingPictures(const json& element, const std::string& screen, std::set<std::string>& missing) {
    const std::string kind = element.value("kind", "");
    if (kind == "ImageView" && element["image"].is_string() && !element["loaded"].get<bool>())
        missing.insert(screen + ": " + element["image"].get<std::string>());
    if (kind == "Button" && element["backgroundImage"].is_string() &&
        !platform::ImageRef::imageNamed(element["backgroundImage"]).loaded())
        missing.insert(screen + ": " + element["backgroundImage"].get<std::string>());
    if (element.contains("subviews"))
        for (const json& child : element["subviews"]) collectMissingPictures(child, screen, missing);
}

size_t allocatedBytes() {
#ifdef CUBORA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST(Walk, ReachesEveryPageOfTheTablesAndComesBackFromEach) {
    // The French walk opens the French indexes, the English walk the English ones.
    std::set<std::string> walked = classesWalked("fr");
    const std::set<std::string> english = classesWalked("en");
    EXPECT_TRUE(walked.count("CraftView") && !walked.count("CraftEngView"));
    EXPECT_TRUE(english.count("MobsEngView") && !english.count("MobsView"));
    walked.insert(english.begin(), english.end());
    EXPECT_EQ(walked, pagesOfTheTables());
    EXPECT_EQ(classesWalked("none"), english);
}

TEST(Walk, EveryPictureOnEveryScreenIsLoaded) {
    for (const char* languages : {"fr", "en"}) {
        std::set<std::string> missing;
        walkIn(languages, [&](platform::shell::Session& guide) {
            const json top = guide.dump()["top"];
            collectMissingPictures(top, top["class"], missing);
        });
        EXPECT_EQ(missing, std::set<std::string>{}) << languages;
    }
}

TEST(Walk, TenWalksLeaveMemoryWhereOneLeftIt) {
    walkIn("fr");
    size_t afterOne = allocatedBytes();
    for (int i = 0; i < 9; ++i) walkIn("fr");
    size_t afterTen = allocatedBytes();
    EXPECT_LT(afterTen, afterOne + 512 * 1024) << "after one walk " << afterOne << ", after ten " << afterTen;
}

/*
 * Makes view controllers directly, without going through the guide's menus, and compares the dump
 * of each screen with expected JSON. A guide is launched first in each test and kept until its
 * end. Whole arrays of subviews are compared, so the order of the views counts as well as their
 * properties.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GuideHarness.h"
#include "app/BuildSettings.h"
#include "app/ContactViewController.h"
#include "app/WebPages.h"
#include "platform/shell/Dump.h"

using nlohmann::ordered_json;

namespace {

ordered_json bar(const char* title) {
    // ordered_json compares objects with their keys in order, so these keys must stand in the
    // order the dump writes them. The frame ends at y = 0, which puts the bar just above the top
    // of its screen.
    return {{"kind", "NavigationBar"},
            {"frame", {0, -44, 320, 44}},
            {"barStyle", 0},
            {"translucent", false},
            {"items", {title}}};
}

ordered_json webView(const char* url) {
    return {{"kind", "WebView"}, {"frame", {0, -1, 320, 435}}, {"url", url}, {"scalesPageToFit", true}};
}

}  // namespace

TEST(UnreachedPages, EachWebPageBuildsItsBarAndWebViewInOrder) {
    struct Case {
        // A function rather than a ready controller, because the cases are listed before the guide
        // is launched and the controllers must be made after it.
        std::function<std::unique_ptr<platform::ViewController>()> make;
        const char* viewClass;
        const char* title;
        ordered_json subviews;
    };
    // Twitter has its web view before the bar, the other two have the bar first. Views added in
    // another order would fail.
    const Case cases[] = {
        {[] { return std::make_unique<MailViewController>(); },
         "MailView",
         "Mail",
         {bar("Mail"), webView(build_settings::mailPageAddress)}},
        {[] { return std::make_unique<TwitterViewController>(); },
         "TwitterView",
         "Twitter",
         {webView(build_settings::twitterProfileAddress), bar("Twitter")}},
        {[] { return std::make_unique<YouTubeViewController>(); },
         "YouTubeView",
         "YouTube",
         {bar("YouTube"), webView(build_settings::channelAddress)}},
    };
    auto guide = testing_support::launchGuide("fr");
    for (const auto& c : cases) {
        auto controller = c.make();
        EXPECT_EQ(controller->title(), c.title);
        auto screen = platform::shell::dumpScreen(*controller->view());
        EXPECT_EQ(screen["class"], c.viewClass);
        // Numbers are compared by value, so whole numbers here also match a dump that holds them
        // as floating point.
        EXPECT_EQ(screen["frame"], ordered_json::parse("[0,0,320,480]"));
        EXPECT_EQ(screen["subviews"], c.subviews) << c.viewClass;
    }
    // Ties the two settings together: changing the contact address alone fails here until the mail
    // page follows. The %20 are the spaces of the subject.
    EXPECT_EQ(std::string(build_settings::mailPageAddress),
              std::string("mailto:") + build_settings::contactAddress + "?subject=Contact%20Cubora%20Pravel");
}

TEST(UnreachedPages, ContactFormBuildsItsSixElementsInOrder) {
    // Launched in English, yet "Objet" and "Envoyer" are expected below: these texts do not follow
    // the language.
    auto guide = testing_support::launchGuide("en", CUBORA_BUNDLE_DIR);
    ContactViewController controller;
    EXPECT_EQ(controller.title(), "Contact");
    auto screen = platform::shell::dumpScreen(*controller.view());
    EXPECT_EQ(screen["class"], "ContactView");
    const auto& views = screen["subviews"];
    // An ASSERT, since the checks below read views 0 to 5 by position.
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views[0], bar("Contact"));

    const ordered_json helvetica12 = ordered_json::parse(R"(["Helvetica", 12])");
    EXPECT_EQ(views[1]["kind"], "Label");
    EXPECT_EQ(views[1]["text"], "Contact");
    EXPECT_EQ(views[1]["font"], helvetica12);
    EXPECT_EQ(views[1]["textAlignment"], 0);
    EXPECT_EQ(views[1]["frame"], ordered_json::parse("[24.5,55,57.5,31]"));

    // Compared as a whole, so a property added to or missing from the dump of a text field fails
    // here; the label, text view and button are checked key by key.
    EXPECT_EQ(views[2], ordered_json({{"kind", "TextField"},
                                      {"frame", {125, 55.5, 160.5, 31}},
                                      {"text", ""},
                                      {"font", helvetica12},
                                      {"textColor", {0, 0, 0, 1}},
                                      {"backgroundColor", {1, 1, 1, 1}},
                                      {"textAlignment", 0},
                                      {"placeholder", "Objet"},
                                      {"borderStyle", 3},
                                      {"keyboardType", 0}}));

    EXPECT_EQ(views[3]["kind"], "TextView");
    EXPECT_EQ(views[3]["text"], "");
    EXPECT_EQ(views[3]["backgroundColor"], ordered_json::parse("[1,1,1,1]"));
    EXPECT_EQ(views[3]["textAlignment"], 0);
    EXPECT_EQ(views[3]["editable"], false);
    EXPECT_EQ(views[3]["frame"], ordered_json::parse("[0,131,320,214]"));

    EXPECT_EQ(views[4]["text"], "Message");
    EXPECT_EQ(views[4]["frame"], ordered_json::parse("[19,102,67,31]"));

    // The send button has no action: tapping it runs nothing.
    EXPECT_EQ(views[5]["kind"], "Button");
    EXPECT_EQ(views[5]["title"], "Envoyer");
    // Both keys must be in the dump with a null value. views is const, so reading an absent key
    // would not quietly create one.
    EXPECT_TRUE(views[5]["action"].is_null());
    EXPECT_TRUE(views[5]["backgroundImage"].is_null());
    // The button is centred across the screen: (320 - 96) / 2 = 112.
    EXPECT_EQ(views[5]["frame"], ordered_json::parse("[112,371,96,31]"));
}

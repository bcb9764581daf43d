#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "TestRun.h"
#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Button.h"
#include "platform/views/Label.h"
#include "platform/views/ScrollView.h"
#include "platform/views/TextView.h"
#include "platform/views/TouchRouter.h"
#include "platform/views/Window.h"

namespace {

struct Clicks : platform::AlertViewDelegate {
    void alertViewClickedButtonAtIndex(platform::AlertView&, int index) override { clicked.push_back(index); }
    std::vector<int> clicked;
};

template <class T>
T* subviewOf(platform::View& view) {
    for (platform::View* v : view.subviews())
        if (auto* found = dynamic_cast<T*>(v)) return found;
    return nullptr;
}

}  // namespace

// The alert blocks every other touch: its button must stay on the screen, however long the message.
TEST(AlertView, ALongMessageScrollsInsideABoxThatTheScreenHolds) {
    testing_support::TestRun run;
    platform::Window window{{0, 0, 320, 480}};
    window.makeKeyAndVisible();
    std::string message = "Erreur ";
    while (message.size() < 2000) message += "le programme de messagerie n'a pas répondu ";
    Clicks clicks;
    platform::AlertView* alert = platform::AlertView::show(
        std::make_unique<platform::AlertView>("Erreur", message, &clicks, "Annuler", std::vector<std::string>{}));
    ASSERT_NE(alert, nullptr);
    const platform::Rect box = alert->subviews().front()->frameInWindow();
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.maxY(), 480);

    auto* text = subviewOf<platform::ScrollView>(*alert->subviews().front());
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->maxOffsetY(), 0);
    EXPECT_TRUE(text->scrollBy(100));

    auto* button = subviewOf<platform::Button>(*alert->subviews().front());
    ASSERT_NE(button, nullptr);
    const platform::Rect cancel = button->frameInWindow();
    EXPECT_LE(cancel.maxY(), box.maxY());
    platform::TouchRouter router;
    ASSERT_TRUE(router.touchesBegan(cancel.center()));
    router.touchesEnded(cancel.center());
    EXPECT_EQ(clicks.clicked, std::vector<int>{0});
}

// A message of more than 10 000 characters shows its first 10 000 at most, then "…", cut where no
// accent or joined emoji is parted; the alert keeps the message whole.
TEST(AlertView, AVeryLongMessageIsShownCutShort) {
    testing_support::TestRun run;
    const std::string a(9999, 'a'), e = "é", cut = "…", acute = "\u0301", joiner = "\u200D", woman = "👩";
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {a, a},
        {a + "b", a + "b"},
        {a + "bc", a + "b" + cut},
        {a + e + "c", a + e + cut},                               // a two-byte character last of those shown
        {a + "b" + e, a + "b" + cut},                             // and first of those cut
        {a + "\xF0\x9F\x98\x80€", a + "\xF0\x9F\x98\x80" + cut},  // four bytes, then three
        {a + "e" + acute + "c", a + cut},                         // "e" and its accent, the 10 000th and after
        {a + "e" + acute + acute, a + cut},
        {a.substr(1) + woman + joiner + woman, a.substr(1) + cut},  // the joiner 10 000th
        {a + woman + joiner + woman, a + cut},                      // and first of those cut
        {a + "x\uFE0F", a + cut},                                   // a variation selector
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.size());
        platform::AlertView alert("Erreur", c.message, nullptr, "Annuler", {});
        EXPECT_EQ(testing_support::alertTexts(alert), (std::vector<std::string>{"Erreur", c.shown}));
        EXPECT_EQ(alert.message(), c.message);
    }
}

// Texts from outside show as the log writes them, but on their lines: no control character may
// cut the text short or show as a box, and bytes that are no UTF-8 show as U+FFFD.
TEST(AlertView, ShowsControlCharactersAsEscapesAndKeepsLineBreaksAndTabs) {
    testing_support::TestRun run;
    const char raw[] = "a\0b \x1b[31mred\tcell\nnext\r\xC2\x9B \xFF\xE9t\xE9";
    const std::string message(raw, sizeof raw - 1);
    platform::AlertView alert("Erreur\x07", message, nullptr, "Annuler",
                              {"\x1b"
                               "OK"});
    EXPECT_EQ(
        testing_support::alertTexts(alert),
        (std::vector<std::string>{"Erreur\\x07", "a\\x00b \\x1b[31mred\tcell\nnext\\x0d\\x9b \uFFFD\uFFFDt\uFFFD"}));
    std::vector<std::string> buttons;
    for (platform::View* v : alert.subviews().front()->subviews())
        if (auto* button = dynamic_cast<platform::Button*>(v)) buttons.push_back(button->title());
    EXPECT_EQ(buttons, (std::vector<std::string>{"\\x1bOK", "Annuler"}));
    EXPECT_EQ(alert.title(), "Erreur\x07");
    EXPECT_EQ(alert.message(), message);
    EXPECT_EQ(alert.otherButtonTitles(), std::vector<std::string>{"\x1b"
                                                                  "OK"});
}

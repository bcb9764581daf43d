#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// A message of more than 10 000 characters shows its first 10 000, whole characters, then "…";
// the alert keeps the message whole.
TEST(AlertView, AVeryLongMessageIsShownCutShort) {
    testing_support::TestRun run;
    const std::string a(9999, 'a'), e = "é", cut = "…";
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.size());
        platform::AlertView alert("Erreur", c.message, nullptr, "Annuler", {});
        // The box's texts: the title's label, then the message's label or scrolled text.
        std::vector<std::string> texts;
        for (platform::View* v : alert.subviews().front()->subviews()) {
            if (auto* label = dynamic_cast<platform::Label*>(v)) texts.push_back(label->text());
            if (auto* text = dynamic_cast<platform::TextView*>(v)) texts.push_back(text->text());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Erreur", c.shown}));
        EXPECT_EQ(alert.message(), c.message);
    }
}

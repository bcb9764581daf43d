#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRun.h"
#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Button.h"
#include "platform/views/ScrollView.h"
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

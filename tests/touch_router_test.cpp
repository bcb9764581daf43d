/*
 * Sends touches through a router into a window and checks which view hears of them. Pads write
 * what they receive into one list in the fixture, so the exact sequence can be compared even after
 * a pad is gone. Between touches the router remembers the touched view and the field being edited;
 * the tests remove views, start an animation, turn the wheel or tap elsewhere to see what becomes
 * of that state. The last test works on a text field alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRun.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/TextField.h"
#include "platform/views/TouchRouter.h"
#include "platform/views/Window.h"

using platform::Point;
using platform::Rect;

namespace {

// Writes down the touches it gets, in a list that outlives it.
class Pad : public platform::View {
public:
    Pad(Rect frame, std::vector<std::string>& touches) : View(frame), touches_(touches) {}
    void touchesBegan(Point) override { touches_.push_back("began"); }
    void touchesMoved(Point) override { touches_.push_back("moved"); }
    void touchesEnded(Point) override { touches_.push_back("ended"); }
    void touchesCancelled() override { touches_.push_back("cancelled"); }

private:
    std::vector<std::string>& touches_;
};

struct TouchRouterTest : ::testing::Test {
    // The router is never handed the window, so the window is made key before the first touch.
    void SetUp() override { window.makeKeyAndVisible(); }
    Pad& addPad() { return window.addSubview(std::make_unique<Pad>(Rect{0, 0, 100, 100}, touches)); }

    testing_support::TestRun run;
    platform::Window window{{0, 0, 320, 480}};
    platform::TouchRouter router;
    std::vector<std::string> touches;
};

}  // namespace

TEST_F(TouchRouterTest, AViewThatGoesWhileTouchedIsForgotten) {
    Pad& kept = addPad();
    ASSERT_TRUE(router.touchesBegan({10, 10}));
    // Holding the pad shows that leaving the window is enough to be forgotten; the second half
    // covers a pad that is destroyed.
    std::unique_ptr<platform::View> taken = kept.removeFromSuperview();  // out of the window, alive
    router.touchesMoved({20, 20});
    EXPECT_FALSE(router.isTouching());

    addPad();
    ASSERT_TRUE(router.touchesBegan({10, 10}));
    window.subviews().back()->detachFromSuperview();  // destroyed
    router.touchesMoved({20, 20});
    router.touchesEnded({20, 20});
    EXPECT_EQ(touches, (std::vector<std::string>{"began", "began"}));
}

TEST_F(TouchRouterTest, TouchesDoNotBeginWhileScreensSlide) {
    addPad();
    platform::Animation slide =
        platform::AnimationClock::shared().animate(platform::AnimationClock::pushDurationMs, {});
    EXPECT_FALSE(router.touchesBegan({10, 10}));
    // The end of a touch that was refused must not reach the pad either.
    router.touchesEnded({10, 10});
    EXPECT_TRUE(touches.empty());
    platform::AnimationClock::shared().finishAll();
    EXPECT_TRUE(router.touchesBegan({10, 10}));
    EXPECT_EQ(touches, (std::vector<std::string>{"began"}));
}

TEST_F(TouchRouterTest, ATappedTextFieldTakesTheTypingUntilATapElsewhere) {
    addPad();
    platform::TextField* field = &window.addSubview(std::make_unique<platform::TextField>());
    field->setFrame({120, 200, 160, 31});
    field->setText("Objet");
    ASSERT_TRUE(router.touchesBegan({130, 210}));
    router.touchesEnded({130, 210});
    ASSERT_EQ(router.editingField(), field);
    EXPECT_EQ(field->caret(), 5u);  // at the end
    // The line break is dropped, as the field holds a single line; the accented letter goes in
    // whole.
    field->insertText(" é\n!");
    EXPECT_EQ(field->text(), "Objet é!");

    router.touchesBegan({10, 10});
    router.touchesEnded({10, 10});
    EXPECT_EQ(router.editingField(), nullptr);
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TouchRouterTest, AWheelTurnCancelsTheTouchThatIsDown) {
    addPad();
    ASSERT_TRUE(router.touchesBegan({10, 10}));
    router.scrollAt({10, 10}, 40);
    EXPECT_FALSE(router.isTouching());
    router.touchesMoved({10, 20});
    router.touchesEnded({10, 20});
    // A second "cancelled" in the list would mean the router still held the old touch.
    router.scrollAt({10, 10}, 40);  // with no touch down: nothing to cancel
    EXPECT_EQ(touches, (std::vector<std::string>{"began", "cancelled"}));
}

// Backspace takes one whole character however many bytes it has.
TEST(TextField, BackspaceRemovesOneWholeCharacter) {
    const struct {
        const char* text;
        // The last characters take two, three and four bytes: "caféé" goes from 7 bytes to 5. The
        // empty text checks that there is nothing to remove.
        const char* left;
    } cases[] = {{"é", ""}, {"caféé", "café"}, {"a€", "a"}, {"a\xF0\x9F\x98\x80", "a"}, {"", ""}};
    for (const auto& c : cases) {
        platform::TextField field;
        field.setText(c.text);
        field.beginEditing();
        field.deleteBackward();
        EXPECT_EQ(field.text(), c.left) << c.text;
        // The caret counts bytes, so it is compared with size(). The insertion below would split
        // or misplace text if the caret were off.
        EXPECT_EQ(field.caret(), field.text().size());
        field.insertText("è");
        EXPECT_EQ(field.text(), std::string(c.left) + "è");
    }
}
